#include "engine/graphics/gpu/GpuContext.h"

#include <epoxy/egl.h>

#include "engine/base/PerRun.h"
#include "engine/graphics/gpu/Gl.h"

namespace zorb {
namespace {

/// The display stays initialised for the whole process: only the contexts belong to runs.
EGLDisplay OpenDisplay() {
    static EGLDisplay display = [] {
        EGLDisplay opened = EGL_NO_DISPLAY;
        if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
            opened = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        }
        if (opened == EGL_NO_DISPLAY) opened = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        EGLint major = 0, minor = 0;
        if (opened == EGL_NO_DISPLAY || !eglInitialize(opened, &major, &minor)) return EGL_NO_DISPLAY;
        return opened;
    }();
    if (display == EGL_NO_DISPLAY) throw Error(ErrorKind::NotSupported, "no EGL display is available");
    return display;
}

struct Context {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    int id = 0;
    int maxTextureSide = 0;
    GraphicsCounters counters;

    Context() {
        static int made = 0;
        display = OpenDisplay();
        if (!eglBindAPI(EGL_OPENGL_ES_API)) throw Error(ErrorKind::NotSupported, "EGL has no OpenGL ES");
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) config = nullptr;
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                            EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
        if (context == EGL_NO_CONTEXT) {
            throw Error(ErrorKind::NotSupported,
                        "the driver gives no OpenGL ES 3.0 context (EGL error {:#x})", eglGetError());
        }
        if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            eglDestroyContext(display, context);
            throw Error(ErrorKind::NotSupported,
                        "the OpenGL ES context cannot be made current (EGL error {:#x})", eglGetError());
        }
        id = ++made;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide);
        // Front faces wind clockwise, and rows of pixels are packed tightly.
        glFrontFace(GL_CW);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
    }

    ~Context() {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }
};

PerRun<Context> context;
PerRun<std::optional<Error>> failure;

}  // namespace

void GpuContext::Require() {
    if (context.IfMade()) return;
    if (*failure) throw **failure;
    try {
        *context;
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

GraphicsCounters& GpuContext::Counters() {
    // Counting does not need the driver.
    static GraphicsCounters idle;
    Context* live = context.IfMade();
    return live ? live->counters : idle;
}

}  // namespace zorb
