#include "engine/graphics/gpu/GpuContext.h"

// The engine names no type of the window system: windows are handed over as numbers.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/device/Display.h"
#include "engine/graphics/GraphicsDraw.h"
#include "engine/graphics/gpu/Gl.h"

namespace zorb {
namespace {

bool HasExtension(EGLDisplay display, std::string_view name) {
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!extensions) return false;
    for (std::string_view rest = extensions; !rest.empty();) {
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

bool HasClientExtension(std::string_view name) {
    return HasExtension(EGL_NO_DISPLAY, name);
}

/// Without a window the display stays initialised for the whole process: only the contexts belong to runs.
EGLDisplay OpenSurfacelessDisplay() {
    static EGLDisplay display = [] {
        EGLDisplay opened = EGL_NO_DISPLAY;
        if (HasClientExtension("EGL_MESA_platform_surfaceless"))
            opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (opened == EGL_NO_DISPLAY) opened = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        EGLint major = 0, minor = 0;
        if (opened == EGL_NO_DISPLAY || !eglInitialize(opened, &major, &minor)) return EGL_NO_DISPLAY;
        return opened;
    }();
    if (display == EGL_NO_DISPLAY) throw Error(ErrorKind::NotSupported, "no EGL display is available");
    return display;
}

/// The window system's own display, on a connection of the driver's own, so that it does not share the
/// window's. It belongs to the run that opened it. None when the driver cannot draw into windows.
EGLDisplay OpenWindowDisplay() {
    if (!HasClientExtension("EGL_EXT_platform_x11") && !HasClientExtension("EGL_KHR_platform_x11"))
        return EGL_NO_DISPLAY;
    EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_X11_KHR, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (opened == EGL_NO_DISPLAY || !eglInitialize(opened, &major, &minor)) return EGL_NO_DISPLAY;
    return opened;
}

void* ResolveEntry(const char* name) {
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

struct Context {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    bool ownsDisplay = false;
    bool holdsScreen = false;  ///< The window's framebuffer can stand for the screen's texture.
    /// The window's framebuffer has depth and stencil. Where the context can change surfaces, the window
    /// starts without them and gets them when the screen first needs them.
    bool windowHasDepth = false;
    uintptr_t window = 0;
    int id = 0;
    int maxTextureSide = 0;
    GraphicsCounters counters;

    Context() {
        static int made = 0;
        // With a window open, the context draws into it; otherwise into textures only.
        const Display* shown = Display::Current();
        if (const uintptr_t window = shown ? shown->NativeWindow() : 0) OpenOnWindow(window);
        if (context == EGL_NO_CONTEXT) OpenSurfaceless();
        id = ++made;
        gl::Load(&ResolveEntry);
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide);
        // Front faces wind clockwise, and rows of pixels are packed tightly.
        glFrontFace(GL_CW);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
    }

    ~Context() {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        eglDestroyContext(display, context);
        if (ownsDisplay) eglTerminate(display);
    }

    void OpenSurfaceless() {
        display = OpenSurfacelessDisplay();
        if (!eglBindAPI(EGL_OPENGL_ES_API)) throw Error(ErrorKind::NotSupported, "EGL has no OpenGL ES");
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) config = nullptr;
        context = CreateContext(config);
        if (context == EGL_NO_CONTEXT) {
            throw Error(ErrorKind::NotSupported,
                        "the driver gives no OpenGL ES 3.0 context (EGL error {:#x})", eglGetError());
        }
        MakeCurrent();
    }

    /// Leaves no context when the driver cannot draw into that window, which then shows a copy.
    void OpenOnWindow(uintptr_t window) {
        display = OpenWindowDisplay();
        if (display == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_ES_API)) {
            Log::Warning(
                "the driver cannot reach the window's display (EGL error {:#x}), so the window shows a "
                "copy of each frame",
                eglGetError());
            if (display != EGL_NO_DISPLAY) eglTerminate(display);
            display = EGL_NO_DISPLAY;
            return;
        }
        // Best, a framebuffer that can hold the screen itself: alpha, depth and stencil as the screen's
        // texture has them, and a picture that outlasts the swap for cameras that draw over the last frame.
        // Otherwise any that draws into the window, with the screen copied into it each frame. A context of
        // no configuration can move to another surface of the window, so the window's depth and stencil,
        // which the driver fills when they are made, wait until a frame draws something that uses them:
        // a game's first frames that only show widgets never need them.
        this->window = window;
        const bool configless = HasExtension(display, "EGL_KHR_no_config_context");
        holdsScreen = configless && OpenSurface(window, Buffers::ScreenWithoutDepth, true);
        if (surface == EGL_NO_SURFACE) holdsScreen = windowHasDepth = OpenSurface(window, Buffers::Screen);
        if (surface == EGL_NO_SURFACE) OpenSurface(window, Buffers::Any);
        EGLint error = context == EGL_NO_CONTEXT ? eglGetError() : EGL_SUCCESS;
        if (context != EGL_NO_CONTEXT && !eglMakeCurrent(display, surface, surface, context)) {
            error = eglGetError();
            eglDestroyContext(display, context);
            context = EGL_NO_CONTEXT;
        }
        if (context == EGL_NO_CONTEXT) {
            Log::Warning(
                "the driver cannot draw into the window (EGL error {:#x}), so it shows a copy of each frame",
                error);
            ReleaseWindow();
            eglTerminate(display);
            display = EGL_NO_DISPLAY;
            holdsScreen = false;
            return;
        }
        ownsDisplay = true;
        if (!PrepareSurface()) holdsScreen = false;
    }

    /// Has the swap keep the window's picture where the surface can, and leaves the frame loop to pace the
    /// frames. Whether the picture is kept.
    bool PrepareSurface() const {
        eglSwapInterval(display, 0);
        return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    }

    enum class Buffers { Screen, ScreenWithoutDepth, Any };

    /// A surface on the first configuration of those buffers that fits the window, and a context on it
    /// unless one is there already (of no configuration, when asked). Whether a surface was made.
    bool OpenSurface(uintptr_t window, Buffers buffers, bool configless = false) {
        std::vector<EGLint> attributes = {EGL_SURFACE_TYPE,    EGL_WINDOW_BIT,
                                          EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                                          EGL_RED_SIZE,        8,
                                          EGL_GREEN_SIZE,      8,
                                          EGL_BLUE_SIZE,       8};
        if (buffers != Buffers::Any) {
            attributes[1] |= EGL_SWAP_BEHAVIOR_PRESERVED_BIT;
            attributes.insert(attributes.end(), {EGL_ALPHA_SIZE, 8, EGL_SAMPLES, 0});
            if (buffers == Buffers::Screen)
                attributes.insert(attributes.end(), {EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8});
        }
        attributes.push_back(EGL_NONE);
        std::array<EGLConfig, 64> configs{};
        EGLint count = 0;
        if (!eglChooseConfig(display, attributes.data(), configs.data(), configs.size(), &count)) count = 0;
        // The window's visual decides which configuration fits it.
        for (EGLint index = 0; index < count && surface == EGL_NO_SURFACE; ++index) {
            if (buffers != Buffers::Any && !HasScreenBuffers(configs[index], buffers == Buffers::Screen))
                continue;
            surface = eglCreateWindowSurface(display, configs[index], window, nullptr);
            if (surface == EGL_NO_SURFACE || context != EGL_NO_CONTEXT) continue;
            context = CreateContext(configless ? EGL_NO_CONFIG_KHR : configs[index]);
            if (context == EGL_NO_CONTEXT) {
                eglDestroySurface(display, surface);
                surface = EGL_NO_SURFACE;
            }
        }
        return surface != EGL_NO_SURFACE;
    }

    /// Exactly the screen texture's 8 bits a channel and, with depth, 24 of depth with 8 of stencil: the
    /// screen's picture moves between the two by plain copies.
    bool HasScreenBuffers(EGLConfig config, bool depth) const {
        const auto is = [&](EGLint attribute, EGLint wanted) {
            EGLint value = 0;
            return eglGetConfigAttrib(display, config, attribute, &value) && value == wanted;
        };
        return is(EGL_RED_SIZE, 8) && is(EGL_GREEN_SIZE, 8) && is(EGL_BLUE_SIZE, 8) &&
               is(EGL_ALPHA_SIZE, 8) && is(EGL_DEPTH_SIZE, depth ? 24 : 0) &&
               is(EGL_STENCIL_SIZE, depth ? 8 : 0) && is(EGL_SAMPLES, 0);
    }

    /// Makes the window's surface again with depth and stencil; its picture is lost. Without them, the
    /// window gets one that can hold no screen, or none when the driver refuses that too.
    bool GiveWindowDepth() {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
        eglDestroySurface(display, surface);
        surface = EGL_NO_SURFACE;
        windowHasDepth = OpenSurface(window, Buffers::Screen);
        if (surface == EGL_NO_SURFACE) OpenSurface(window, Buffers::Any);
        if (surface != EGL_NO_SURFACE && !eglMakeCurrent(display, surface, surface, context)) {
            eglDestroySurface(display, surface);
            surface = EGL_NO_SURFACE;
        }
        holdsScreen = surface != EGL_NO_SURFACE && PrepareSurface() && windowHasDepth;
        if (surface == EGL_NO_SURFACE) {
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
            windowHasDepth = false;
            Log::Error("the window cannot be drawn into again (EGL error {:#x})", eglGetError());
        } else if (!holdsScreen) {
            Log::Warning("the window cannot hold the screen with depth, so it shows a copy of each frame");
        }
        return holdsScreen;
    }

    EGLContext CreateContext(EGLConfig config) const {
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        return eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
    }

    void MakeCurrent() {
        if (!eglMakeCurrent(display, surface, surface, context)) {
            const EGLint error = eglGetError();
            eglDestroyContext(display, context);
            context = EGL_NO_CONTEXT;
            throw Error(ErrorKind::NotSupported,
                        "the OpenGL ES context cannot be made current (EGL error {:#x})", error);
        }
    }

    /// The window goes before the context: drawing carries on into textures.
    void ReleaseWindow() {
        if (surface == EGL_NO_SURFACE) return;
        if (context != EGL_NO_CONTEXT) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
        eglDestroySurface(display, surface);
        surface = EGL_NO_SURFACE;
        holdsScreen = windowHasDepth = false;
    }
};

PerRun<Context> context;
PerRun<std::optional<Error>> failure;

}  // namespace

void GpuContext::Require() {
    if (context.IfMade()) return;
    if (*failure) throw **failure;
    try {
        Context& made = *context;
        if (made.surface != EGL_NO_SURFACE)
            Display::Closing() += [] {
                Context* live = context.IfMade();
                if (!live) return;
                // The screen's picture leaves the window's framebuffer before that goes.
                Guarded(TakeScreenOutOfWindow);
                live->ReleaseWindow();
            };
    } catch (const Error& error) {
        *failure = error;
        throw;
    }
}

bool GpuContext::HasFailed() {
    const std::optional<Error>* failed = failure.IfMade();
    return failed && failed->has_value();
}

int GpuContext::LiveId() {
    const Context* live = context.IfMade();
    return live ? live->id : 0;
}

int GpuContext::MaxTextureSide() {
    return context->maxTextureSide;
}

bool GpuContext::DrawsIntoWindow() {
    const Context* live = context.IfMade();
    return live && live->surface != EGL_NO_SURFACE;
}

bool GpuContext::WindowHoldsScreen(int width, int height) {
    const Context* live = context.IfMade();
    if (!live || !live->holdsScreen) return false;
    EGLint surfaceWidth = 0, surfaceHeight = 0;
    return eglQuerySurface(live->display, live->surface, EGL_WIDTH, &surfaceWidth) &&
           eglQuerySurface(live->display, live->surface, EGL_HEIGHT, &surfaceHeight) &&
           surfaceWidth == width && surfaceHeight == height;
}

bool GpuContext::WindowHasDepth() {
    const Context* live = context.IfMade();
    return live && live->windowHasDepth;
}

bool GpuContext::GiveWindowDepth() {
    Context* live = context.IfMade();
    if (!live || live->surface == EGL_NO_SURFACE) return false;
    return live->windowHasDepth || live->GiveWindowDepth();
}

void GpuContext::Finish() {
    if (context.IfMade()) glFinish();
}

void GpuContext::SwapWindow() {
    Context& live = *context;
    if (live.surface != EGL_NO_SURFACE && !eglSwapBuffers(live.display, live.surface))
        Log::Error("the window's frame cannot be shown (EGL error {:#x})", eglGetError());
}

GraphicsCounters& GpuContext::Counters() {
    // Counting does not need the driver.
    static GraphicsCounters idle;
    Context* live = context.IfMade();
    return live ? live->counters : idle;
}

}  // namespace zorb
