#pragma once

#include "engine/assets/Picture.h"
#include "engine/graphics/Texture.h"

namespace zorb {

/// `Depth` and `ShadowMap` have no colour: shaders sample their depth, the second by `sampler2DShadow`.
enum class RenderTextureFormat { RGBA32, RGBAHalf, R8, RFloat, Depth, ShadowMap };

struct RenderTextureDescriptor {
    int width = 256;
    int height = 256;
    int depthBits = 0;  ///< Anything above 0 gives a depth buffer with a stencil.
    RenderTextureFormat format = RenderTextureFormat::RGBA32;
    bool cube = false;  ///< Six square faces.

    bool operator==(const RenderTextureDescriptor&) const = default;
};

/// How a cube face lies: the directions that its texture's x and y run along, and the one it looks out along.
struct CubeFaceAxes {
    Vector3 across;
    Vector3 up;
    Vector3 out;
};

/// The faces +x, -x, +y, -y, +z, -z, as a camera renders them into a cube and as they are read back.
inline constexpr std::array<CubeFaceAxes, 6> cubeFaceAxes = {{
    {{0, 0, -1}, {0, -1, 0}, {1, 0, 0}},
    {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
    {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
}};

/// A texture that is drawn into. Its memory is taken on first use, and starts out clear.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);
    RenderTexture(int width, int height, int depthBits = 0,
                  RenderTextureFormat format = RenderTextureFormat::RGBA32)
        : RenderTexture(RenderTextureDescriptor{width, height, depthBits, format}) {}

    /// One from the engine's pool, with whatever it last held. Those that lie idle for a while are freed.
    static Ref<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);

    /// None, and a texture that is not out on loan, are ignored.
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);

    /// Frees at once every texture of the pool that is not out on loan, as a full restart wants.
    static void FreeIdleTemporaries();

    const RenderTextureDescriptor& Descriptor() const { return descriptor_; }
    RenderTextureFormat Format() const { return descriptor_.format; }
    int DepthBits() const { return descriptor_.depthBits; }
    bool HasColor() const { return Format() < RenderTextureFormat::Depth; }
    bool HasDepth() const { return DepthBits() > 0 || !HasColor(); }
    bool IsCube() const override { return descriptor_.cube; }

    bool IsCreated() const { return inWindow_ || framebuffer_; }
    void Create();

    /// Whether its depth and stencil, made only for the first draw that uses them, are still to be made.
    /// Until then they hold their cleared values.
    bool DepthWaits() const { return HasDepth() && framebuffer_ && !depth_; }
    /// Makes them, cleared, when they are still to be made. For the renderer.
    void RequireDepth();

    /// Gives the memory back. The texture stays usable.
    void Release();

    /// What it holds, cut to 8 bits a channel. Faces count +x, -x, +y, -y, +z, -z.
    Picture ReadPixels(int face = 0);

    /// Makes the driver draw into it, with another's depth buffer if one is given. For the renderer.
    void BindAsTarget(RenderTexture* depth, int face);
    void Bind(int unit) override;

    /// Lets the window's own framebuffer hold its picture, depth and stencil, as the screen's when the window
    /// shows it whole: it is drawn and read there, and presenting it is a swap. It keeps a texture of its
    /// own only for what needs one, filled when needed: a shader that samples it, or another's depth drawn
    /// with it or its depth with another's picture. Turned off, it holds everything in its texture again.
    /// The window's framebuffer must have its size, and the same buffers.
    void SetInWindow(bool inWindow);
    bool IsInWindow() const { return inWindow_; }

    size_t MemorySize() const override;
    Ref<EngineObject> Duplicate() const override;

private:
    void OnDestroyed() override { Release(); }
    void Attach(const GpuObject& depth, int face);
    void CreateBuffers();
    void MakeDepth();
    /// What was drawn into its texture alone while it lies in the window goes back into the window.
    void ReturnToWindow();
    /// Copies those buffers (GL_COLOR_BUFFER_BIT and the like) between its texture and the window.
    void CopyWithWindow(bool toWindow, uint32_t buffers);
    /// Of its texture, those buffers (GL_COLOR_BUFFER_BIT and the like) that the window holds newer.
    void TakeFromWindow(uint32_t buffers);
    /// Makes its depth the one it hands to another target.
    void LendDepth();

    RenderTextureDescriptor descriptor_;
    GpuObject color_;
    GpuObject depth_;
    GpuObject framebuffer_;
    bool plainlyAttached_ = false;  ///< To its first face and its own depth.
    bool inWindow_ = false;
    uint32_t newerInWindow_ =
        0;                    ///< The buffers (as GL names them) that its texture lacks the last drawing of.
    uint32_t newerHere_ = 0;  ///< Those that the window lacks the last drawing of.
};

/// Holds a texture of the pool until it goes out of scope.
class TemporaryTexture {
public:
    explicit TemporaryTexture(const RenderTextureDescriptor& descriptor)
        : texture_(RenderTexture::GetTemporary(descriptor)) {}
    TemporaryTexture(TemporaryTexture&&) = default;
    ~TemporaryTexture() { RenderTexture::ReleaseTemporary(texture_); }

    const Ref<RenderTexture>& Get() const { return texture_; }
    RenderTexture& operator*() const { return *texture_; }
    RenderTexture* operator->() const { return &*texture_; }

private:
    Ref<RenderTexture> texture_;
};

}  // namespace zorb
