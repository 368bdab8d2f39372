/*
 * Holds the size, full-screen flag and sleep timeout of the screen for one run, and answers
 * questions about the monitor from the current `Display`. Changes of size or mode go into the
 * state first and are then announced through `Display::Changed`, so listeners already read the new
 * values. Without a display, the state or a plain default answers.
 */
#include "engine/device/Screen.h"

#include "engine/base/Error.h"
#include "engine/base/PerRun.h"
#include "engine/device/Display.h"

namespace zorb {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    int sleepTimeout = Screen::systemSleep;
};

PerRun<ScreenState> state;

}  // namespace

int Screen::Width() {
    return state->width;
}

int Screen::Height() {
    return state->height;
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1 || width > 8192 || height > 8192) {
        throw Error(ErrorKind::Argument, "the screen cannot be {} by {} pixels", width, height);
    }
    // Setting the same size again notifies nobody.
    if (state->width == width && state->height == height) return;
    state->width = width;
    state->height = height;
    Display::Changed().Notify();
}

bool Screen::FullScreen() {
    return state->fullScreen;
}

void Screen::SetFullScreen(bool fullScreen) {
    // `exchange` returns the old value, so only a real change is announced.
    if (std::exchange(state->fullScreen, fullScreen) != fullScreen) Display::Changed().Notify();
}

Resolution Screen::CurrentResolution() {
    if (const Display* display = Display::Current()) return display->MonitorResolution();
    return {Width(), Height(), 0};
}

std::vector<Resolution> Screen::Resolutions() {
    if (const Display* display = Display::Current()) return display->MonitorResolutions();
    // Without a display the list has one entry, the screen's own size.
    return {CurrentResolution()};
}

float Screen::Dpi() {
    const Display* display = Display::Current();
    return display ? display->Dpi() : 0;
}

int Screen::SleepTimeout() {
    return state->sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
    state->sleepTimeout = timeout;
}

}  // namespace zorb
