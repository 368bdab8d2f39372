/*
 * Checks that a screenshot task writes the drawn frame into the device's gallery folder, and that
 * the manager turns down names that are not plain file names.
 */
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "sdk/ScreenshotToGallery.h"
#include "sdk/SdkTest.h"

namespace zorb {
namespace {

// Has nothing of its own; the task only needs some component to run on.
class Host : public Component {};

class ScreenshotTest : public SdkTest {
protected:
    ScreenshotTest() { Java::SetBridge(std::make_unique<DesktopDevice>(DesktopDevice::Options{})); }
};

TEST_F(ScreenshotTest, SavesTheDrawnFrameInTheGallery) {
    const auto camera = Spawn<Camera>();
    camera->backgroundColor = Color(1, 0, 0, 1);
    Spawn<Host>()->StartTask(SaveScreenshotToGallery("shot.png"));
    const std::string path = data / "sdcard/DCIM/Picture/shot.png";
    Step();
    EXPECT_FALSE(File::Exists(path)) << "the frame is read at its end and written in the next";
    Step();
    ASSERT_TRUE(File::Exists(path));
    const Picture picture = Picture::Decode(File::ReadAllBytes(path));
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
    EXPECT_EQ(picture.At(640, 360), Color32(255, 0, 0));
}

TEST_F(ScreenshotTest, RefusesNamesThatLeaveTheGallery) {
    PlatformSdkManager& manager = Manager();
    // Two dots are refused even inside a name, as in "x..png", and so is the empty name.
    for (const char* name : {"../shot.png", "a/b.png", "a\\b.png", "..", ".", "", "x..png"}) {
        EXPECT_TRUE(FailsWith([&] { manager.PFSM_CaptureScreenshot(name); }, "must be a plain file name"))
            << name;
    }
    // A good name passes the name check and stops at the missing host. The bad names above failed
    // on the name although the host was missing then too, so the name is checked first.
    EXPECT_TRUE(FailsWith([&] { manager.PFSM_CaptureScreenshot("shot.png"); }, "there is no start-up host"));
}

}  // namespace
}  // namespace zorb
