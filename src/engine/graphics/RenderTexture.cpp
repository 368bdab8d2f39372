#include "engine/graphics/RenderTexture.h"

#include "engine/base/PerRun.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/gpu/Gl.h"
#include "engine/graphics/gpu/GpuContext.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

/// Frames that a texture of the pool may lie idle before it is freed.
constexpr int idleFrames = 15;

constexpr GLbitfield depthBuffers = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
constexpr GLbitfield allBuffers = GL_COLOR_BUFFER_BIT | depthBuffers;

struct Pool {
    struct Entry {
        Ref<RenderTexture> texture;
        bool lent = false;
        int64_t idleSince = 0;
    };

    std::vector<Entry> entries;

    Pool() {
        Engine::Schedule(FramePhase::Present, [this] { FreeIdle(); });
    }

    /// Those that lay idle for longer than that many frames; -1 frees every idle one.
    void FreeIdle(int frames = idleFrames) {
        const int64_t frame = Time::FrameCount();
        std::erase_if(entries, [&](const Entry& entry) {
            return !entry.texture || (!entry.lent && frame - entry.idleSince > frames);
        });
    }
};

PerRun<Pool> pool;

GLenum ColorFormatOf(RenderTextureFormat format) {
    switch (format) {
        case RenderTextureFormat::RGBAHalf: return GL_RGBA16F;
        case RenderTextureFormat::R8: return GL_R8;
        case RenderTextureFormat::RFloat: return GL_R32F;
        default: return GL_RGBA8;
    }
}

/// Clears the whole of those buffers of what is drawn into.
void ClearBound(GLbitfield buffers = allBuffers) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 0);
    glClearDepthf(1);
    glClearStencil(0);
    glClear(buffers);
}

void RequireDescriptor(const RenderTextureDescriptor& descriptor) {
    if (descriptor.depthBits < 0)
        throw Error(ErrorKind::Argument, "a render texture cannot have {} depth bits", descriptor.depthBits);
    if (descriptor.cube && descriptor.width != descriptor.height) {
        throw Error(ErrorKind::Argument, "the faces of a cube must be square, not {} by {}", descriptor.width,
                    descriptor.height);
    }
}

}  // namespace

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : Texture(descriptor.width, descriptor.height), descriptor_(descriptor) {
    RequireDescriptor(descriptor);
    // Depth is sampled as it is, never filtered between texels of a different depth.
    if (!HasColor()) filterMode = FilterMode::Point;
    wrapMode = TextureWrapMode::Clamp;
}

Ref<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
    for (Pool::Entry& entry : pool->entries) {
        if (!entry.lent && entry.texture && entry.texture->Descriptor() == descriptor) {
            entry.lent = true;
            return entry.texture;
        }
    }
    const Ref<RenderTexture> texture = New<RenderTexture>(descriptor);
    texture->SetName("TempBuffer");
    pool->entries.push_back({texture, true});
    return texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
    if (!texture) return;
    for (Pool::Entry& entry : pool->entries) {
        if (entry.texture == texture && entry.lent) {
            entry.lent = false;
            entry.idleSince = Time::FrameCount();
            return;
        }
    }
}

void RenderTexture::FreeIdleTemporaries() {
    pool->FreeIdle(-1);
}

void RenderTexture::Create() {
    if (!IsCreated()) CreateBuffers();
}

void RenderTexture::CreateBuffers() {
    GpuContext::Require();
    const bool cube = IsCube();
    if (HasColor()) color_ = MakeStorage(ColorFormatOf(Format()), 1, cube);
    // A picture's depth and stencil wait for the first draw that uses them (`RequireDepth`); a depth texture
    // has nothing else.
    if (!HasColor()) MakeDepth();
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    framebuffer_ = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    // Starts out clear, on every face.
    for (int face = 0; face < (cube ? 6 : 1); ++face) {
        Attach(depth_, face);
        ClearBound();
    }
    Attach(depth_, 0);
    plainlyAttached_ = true;
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (!complete) {
        Release();
        throw Error(ErrorKind::NotSupported, "the device cannot draw into a {} render texture of {} by {}",
                    ToString(Format()), Width(), Height());
    }
}

void RenderTexture::MakeDepth() {
    // The depth is a texture too, so that a depth buffer can serve another target or a shader.
    depth_ = MakeStorage(GL_DEPTH24_STENCIL8, 1, false);
    if (Format() == RenderTextureFormat::ShadowMap) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
}

void RenderTexture::RequireDepth() {
    if (!DepthWaits()) return;
    MakeDepth();
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    // Beside whichever face is attached; it starts cleared, as it stood until now.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_.Name(), 0);
    ClearBound(depthBuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

void RenderTexture::Release() {
    framebuffer_ = {};
    color_ = {};
    depth_ = {};
    plainlyAttached_ = false;
    // What was drawn into the texture alone goes with it; the window's buffers are all the texture would
    // lack.
    newerHere_ = 0;
    newerInWindow_ = inWindow_ ? allBuffers : 0;
}

void RenderTexture::SetInWindow(bool inWindow) {
    if (inWindow == inWindow_) return;
    GpuContext::Require();
    if (inWindow) {
        // Its picture moves into the window, and its texture is freed until something needs one.
        if (framebuffer_) {
            CopyWithWindow(true, allBuffers);
        } else {
            GLint draw = 0;
            glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            ClearBound();
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
        }
        inWindow_ = true;
        Release();
        return;
    }
    TakeFromWindow(allBuffers);
    inWindow_ = false;
    newerInWindow_ = newerHere_ = 0;
}

void RenderTexture::ReturnToWindow() {
    if (!inWindow_ || newerHere_ == 0) return;
    CopyWithWindow(true, newerHere_);
    newerHere_ = 0;
}

void RenderTexture::TakeFromWindow(uint32_t buffers) {
    if (!framebuffer_) CreateBuffers();
    buffers &= newerInWindow_;
    if (buffers == 0) return;
    // What the window's depth holds needs a depth of its own here; a window without one holds it cleared.
    if ((buffers & depthBuffers) != 0 && GpuContext::WindowHasDepth()) RequireDepth();
    CopyWithWindow(false, buffers);
    newerInWindow_ &= ~buffers;
}

void RenderTexture::CopyWithWindow(bool toWindow, uint32_t buffers) {
    GLint read = 0, draw = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.Name());
    if (!plainlyAttached_) {
        Attach(depth_, 0);
        plainlyAttached_ = true;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, toWindow ? framebuffer_.Name() : 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toWindow ? 0 : framebuffer_.Name());
    // Copies go by the scissor too.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), buffers, GL_NEAREST);
    if (toWindow && (buffers & depthBuffers) != 0 && !depth_) ClearBound(depthBuffers);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
}

void RenderTexture::LendDepth() {
    if (!inWindow_) {
        Create();
        return;
    }
    TakeFromWindow(depthBuffers);
    newerHere_ |= depthBuffers;
}

Picture RenderTexture::ReadPixels(int face) {
    if (face < 0 || face >= (IsCube() ? 6 : 1))
        throw Error(ErrorKind::OutOfRange, "render texture \"{}\" has no face {}", Name(), face);
    const Graphics::StateScope scope;
    Picture picture(Width(), Height());
    if (!HasColor() || Format() != RenderTextureFormat::RGBA32) {
        // The driver reads only plain colours; the others are drawn into one first.
        const TemporaryTexture plain({Width(), Height()});
        if (IsCube()) throw Error(ErrorKind::NotSupported, "a {} cube cannot be read", ToString(Format()));
        Graphics::Blit(*this, plain.Get());
        glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        return picture;
    }
    Graphics::SetTarget({this, nullptr, face});
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void RenderTexture::BindAsTarget(RenderTexture* depth, int face) {
    if (depth == this) depth = nullptr;
    if (inWindow_ && !depth) {
        ReturnToWindow();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Whatever is drawn from here on, its texture lacks.
        newerInWindow_ = allBuffers;
        return;
    }
    if (inWindow_) {
        // Its picture with another's depth is drawn in its own texture, which the window takes back when it
        // is drawn into next.
        TakeFromWindow(GL_COLOR_BUFFER_BIT);
        newerHere_ |= GL_COLOR_BUFFER_BIT;
    } else {
        Create();
    }
    if (depth) depth->LendDepth();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    const bool plain = !depth && face == 0;
    if (plain && plainlyAttached_) return;
    Attach(depth ? depth->depth_ : depth_, face);
    plainlyAttached_ = plain;
}

void RenderTexture::Attach(const GpuObject& depth, int face) {
    if (color_) {
        const GLenum target = IsCube() ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target, color_.Name(), 0);
    } else {
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                           depth ? depth.Name() : 0, 0);
}

void RenderTexture::Bind(int unit) {
    if (inWindow_) {
        // A copy of what the window holds, made once after each time it was drawn into.
        TakeFromWindow(HasColor() ? GL_COLOR_BUFFER_BIT : depthBuffers);
    } else {
        Create();
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    const GLenum target = IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    glBindTexture(target, HasColor() ? color_.Name() : depth_.Name());
    ApplySampling(HasColor() ? filterMode : FilterMode::Point, 1);
}

size_t RenderTexture::MemorySize() const {
    if (inWindow_ && !framebuffer_) return 0;
    const bool depth = HasDepth() && (depth_ || !framebuffer_);
    size_t texel = 4;
    if (Format() == RenderTextureFormat::RGBAHalf) texel = 8;
    if (Format() == RenderTextureFormat::R8) texel = 1;
    const size_t faces = IsCube() ? 6 : 1;
    const size_t colour = HasColor() ? texel * faces : 0;
    return static_cast<size_t>(Width()) * Height() * (colour + (depth ? 4 : 0));
}

Ref<EngineObject> RenderTexture::Duplicate() const {
    const Ref<RenderTexture> copy = New<RenderTexture>(descriptor_);
    copy->filterMode = filterMode;
    copy->wrapMode = wrapMode;
    copy->SetName(Name());
    return copy;
}

}  // namespace zorb
