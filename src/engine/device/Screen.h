#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace zorb {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  ///< Hertz; 0 when it is not known.

    bool operator==(const Resolution&) const = default;
};

/// The picture that the player sees, 1280 by 720 pixels at first. A window shows it scaled to fit.
class Screen {
public:
    // Values of the sleep time-out.
    static constexpr int neverSleep = -1;
    static constexpr int systemSleep = -2;

    static int Width();
    static int Height();
    static Vector2 Size() { return {Width(), Height()}; }

    /// The part that nothing covers: on a desktop, all of it.
    static Rect SafeArea() { return {0, 0, Size().x, Size().y}; }

    /// Takes effect at once. Throws unless both sides are from 1 to 8192.
    static void SetResolution(int width, int height);

    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);

    // Of the monitor; without a window, the screen's own size.
    static Resolution CurrentResolution();
    static std::vector<Resolution> Resolutions();

    /// 0 when it is not known.
    static float Dpi();

    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace zorb
