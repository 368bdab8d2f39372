#include <gtest/gtest.h>

#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "support/Paths.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

/// Near enough to the colour for a picture that the screen's colour space may have touched.
bool IsNear(Color32 actual, Color32 expected) {
    return std::abs(actual.r - expected.r) <= 12 && std::abs(actual.g - expected.g) <= 12 &&
           std::abs(actual.b - expected.b) <= 12;
}

TEST(SampleTest, ThePackedSampleStartsAndDrawsItsWorld) {
    const TemporaryFolder data;
    const std::string picture = data / "pictures/last.png";
    const auto result =
        RunZorb({"run", BuildPath("sample"), "--data", data.Root(), "--headless", "--fixed-step", "--frames",
                 "20", "--size", "320x180", "--screenshot", picture});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("Main\tzorb"), std::string::npos) << result.output;

    // Rows count from the bottom.
    const Picture shot = Picture::Decode(File::ReadAllBytes(picture));
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 180);
    EXPECT_TRUE(IsNear(shot.At(160, 175), Color32(Color(0.12f, 0.16f, 0.24f)))) << "the sky at the top";
    EXPECT_TRUE(IsNear(shot.At(10, 10), Color32(Color(0.3f, 0.5f, 0.28f)))) << "the ground at the bottom";
    EXPECT_TRUE(IsNear(shot.At(160, 90), Color32(Color(0.9f, 0.5f, 0.18f)))) << "the crate in the middle";
}

}  // namespace
}  // namespace zorb
