#pragma once

#include <memory>

#include "engine/device/Display.h"

namespace zorb {

/// A desktop window that shows the screen, scaled to fit and centred, and turns what the player does in it
/// into input. It takes the screen's size when that changes. One at a time, on the main thread.
class Window final : public Display {
public:
    /// Throws when no window can be opened, as when there is no display to open it on.
    explicit Window(std::string title);
    ~Window() override;

    /// Hands the waiting events to `Input` and the application: focus, pause and the wish to quit.
    void PollEvents();

    void Show(std::span<const Color32> pixels, int width, int height) override;
    uintptr_t NativeWindow() const override;
    PixelArea Place(int width, int height) override;
    Resolution MonitorResolution() const override;
    std::vector<Resolution> MonitorResolutions() const override;
    float Dpi() const override;

    /// Where a point of the window lies on the screen, in pixels from its lower left corner.
    Vector2 ToScreen(Vector2 windowPoint) const;

private:
    struct Parts;

    void FollowScreen();

    std::unique_ptr<Parts> parts_;
};

}  // namespace zorb
