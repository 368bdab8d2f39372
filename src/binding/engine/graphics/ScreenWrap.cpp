/*
 * Publishes the screen, screenshots and player input to scripts. Screen, SleepTimeout,
 * ScreenCapture and Input are libraries, called without an object, while Resolution and Touch are
 * small value classes that describe what those libraries report. Most entries bind directly to
 * static functions; lambdas combine several engine calls into one script call.
 */
#include "binding/Wrappers.h"
#include "engine/base/File.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Graphics.h"

namespace zorb {

// Screen size is read through width and height, which have no setters, and changed through
// SetResolution. The SleepTimeout constants are the named values for the sleepTimeout property.
void ScreenWrap::Register(State& state) {
    state.Library("Screen")
        .Variable<&Screen::Width>("width")
        .Variable<&Screen::Height>("height")
        .Variable<&Screen::Dpi>("dpi")
        .Variable<&Screen::SafeArea>("safeArea")
        .Variable<&Screen::FullScreen, &Screen::SetFullScreen>("fullScreen")
        .Variable<&Screen::CurrentResolution>("currentResolution")
        .Variable<&Screen::Resolutions>("resolutions")
        .Variable<&Screen::SleepTimeout, &Screen::SetSleepTimeout>("sleepTimeout")
        .Method<&Screen::SetResolution>("SetResolution")
        .Describe({"width", "height"})
        .Method("SetResolution",
                [](int width, int height, bool fullScreen) {
                    // The size is applied first and the full-screen mode second. If the first call
                    // throws, the mode stays as it was. The form with two arguments does not touch
                    // the mode at all.
                    Screen::SetResolution(width, height);
                    Screen::SetFullScreen(fullScreen);
                })
        .Describe({"width", "height", "fullScreen"});
    state.Library("SleepTimeout")
        .Constant("NeverSleep", Screen::neverSleep)
        .Constant("SystemSetting", Screen::systemSleep);
}

// A plain value without a base class, so changing its fields in a script does not change the
// display; that takes SetResolution.
void ResolutionWrap::Register(State& state) {
    state.Class<Resolution>("Resolution")
        .Variable<&Resolution::width>("width")
        .Variable<&Resolution::height>("height")
        .Variable<&Resolution::refreshRate>("refreshRate");
}

// Reads the screen, encodes it as PNG and writes the file, all before returning to the script. The
// bytes are complete before WriteAllBytes is entered, so an exception while reading or encoding
// leaves an existing file at that path untouched. The data is PNG whatever extension the path has.
void ScreenCaptureWrap::Register(State& state) {
    state.Library("ScreenCapture")
        .Method(
            "CaptureScreenshot",
            [](const std::string& path) { File::WriteAllBytes(path, Graphics::ReadScreen().EncodePng()); })
        .Describe({"path"});
}

// Besides the Input library this registers the types its functions use: Touch, TouchPhase and the
// key enum, which scripts know as KeyCode. Apart from multiTouchEnabled, the properties have
// getters only. inputString is the C++ TypedText.
void InputWrap::Register(State& state) {
    state.Library("Input")
        .Variable<&Input::MousePosition>("mousePosition")
        .Variable<&Input::MouseScrollDelta>("mouseScrollDelta")
        .Variable<&Input::AnyKey>("anyKey")
        .Variable<&Input::AnyKeyDown>("anyKeyDown")
        .Variable<&Input::TouchCount>("touchCount")
        .Variable<&Input::Touches>("touches")
        .Variable<&Input::MultiTouchEnabled, &Input::SetMultiTouchEnabled>("multiTouchEnabled")
        .Variable<&Input::TypedText>("inputString")
        .Method<&Input::GetMouseButton>("GetMouseButton")
        .Describe({"button"})
        .Method<&Input::GetMouseButtonDown>("GetMouseButtonDown")
        .Describe({"button"})
        .Method<&Input::GetMouseButtonUp>("GetMouseButtonUp")
        .Describe({"button"})
        .Method<&Input::GetKey>("GetKey")
        .Describe({"key"})
        .Method<&Input::GetKeyDown>("GetKeyDown")
        .Describe({"key"})
        .Method<&Input::GetKeyUp>("GetKeyUp")
        .Describe({"key"})
        .Method<&Input::GetAxis>("GetAxis")
        .Describe({"name"})
        .Method<&Input::GetAxisRaw>("GetAxisRaw")
        .Describe({"name"})
        .Method<&Input::GetButton>("GetButton")
        .Describe({"name"})
        .Method<&Input::GetButtonDown>("GetButtonDown")
        .Describe({"name"})
        .Method<&Input::GetButtonUp>("GetButtonUp")
        .Describe({"name"})
        .Method<&Input::GetTouch>("GetTouch")
        .Describe({"index"});
    // Touches can be fetched as a list through touches or one at a time through GetTouch. fingerId
    // is a field of its own, separate from the index passed to GetTouch, so do not use one for the
    // other.
    state.Class<Touch>("Touch")
        .Variable<&Touch::fingerId>("fingerId")
        .Variable<&Touch::phase>("phase")
        .Variable<&Touch::position>("position")
        .Variable<&Touch::deltaPosition>("deltaPosition");
    state.Enum<TouchPhase>("TouchPhase");
    state.Enum<Key>("KeyCode");
}

}  // namespace zorb
