#pragma once

#include "engine/graphics/Graphics.h"

namespace zorb {

/// The driver's context of this run: OpenGL ES 3.0 through EGL. The first call that needs the driver makes it
/// current; it goes when the engine shuts down. When a window is open by then, the context draws into it;
/// otherwise it has no surface.
class GpuContext {
public:
    /// Throws when no driver can give one.
    static void Require();

    /// Whether making the context has failed in this run, which is not tried again.
    static bool HasFailed();

    /// The live context's number, or 0. Each run's context has a new one.
    static int LiveId();

    /// The largest side of a texture.
    static int MaxTextureSide();

    /// Whether frames are shown by drawing into the window and swapping, rather than through a copy.
    static bool DrawsIntoWindow();

    /// Whether the window's own framebuffer can hold a screen of that size, with the depth and stencil of the
    /// screen's texture (or able to get them), keeping its picture across a swap: then the screen is drawn
    /// straight into it.
    static bool WindowHoldsScreen(int width, int height);

    /// Whether the window's framebuffer has its depth and stencil. It can start without them, which the
    /// screen then holds at their cleared values until something draws that uses them.
    static bool WindowHasDepth();

    /// Gives the window's framebuffer depth and stencil, making it again: what it showed is lost, so the
    /// screen leaves it first. Whether it can hold the screen after.
    static bool GiveWindowDepth();

    /// Waits until the driver has carried out every command given so far.
    static void Finish();

    /// Shows what was drawn into the window.
    static void SwapWindow();

    static GraphicsCounters& Counters();
};

}  // namespace zorb
