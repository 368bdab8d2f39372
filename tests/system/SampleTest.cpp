#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "support/Paths.h"
#include "support/TestCharacter.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

/// The lines of the log that report an error or an exception.
std::vector<std::string> ErrorLines(const std::string& output) {
    std::vector<std::string> found;
    for (const std::string& line : Split(output, "\n")) {
        if (line.starts_with("[Error]") || line.starts_with("[Exception]")) found.push_back(line);
    }
    return found;
}

TEST(SampleTest, ThePackedSampleStartsAndDrawsItsWorld) {
    const TemporaryFolder data;
    const std::string picture = data / "pictures/last.png";
    const auto result =
        RunZorb({"run", BuildPath("sample"), "--data", data.Root(), "--headless", "--fixed-step", "--frames",
                 "40", "--size", "320x180", "--screenshot", picture});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("Main\tzorb\tscripts\t1"), std::string::npos) << result.output;
    EXPECT_THAT(ErrorLines(result.output), testing::IsEmpty());

    // Rows count from the bottom: the sky above, the login card in the middle.
    const Picture shot = Picture::Decode(File::ReadAllBytes(picture));
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 180);
    const Color sky = shot.At(160, 176);
    EXPECT_GT(sky.b, sky.r) << "a blue sky at the top";
    const Color card = shot.At(160, 90);
    EXPECT_LT(card.r + card.g + card.b, 0.6f) << "the dark login card in the middle";
}

// The sample's hero is the skinned test character, kept as a file so that the game needs no generator.
// ZORB_UPDATE_SAMPLE=1 writes it again.
TEST(SampleTest, ItsHeroIsTheTestCharacter) {
    const std::string hero = SourcePath("sample/Resources/Hero.gltf");
    if (std::getenv("ZORB_UPDATE_SAMPLE")) File::WriteAllText(hero, TestCharacterGltf());
    EXPECT_EQ(File::ReadAllText(hero), TestCharacterGltf()) << "run this test with ZORB_UPDATE_SAMPLE=1";
}

}  // namespace
}  // namespace zorb
