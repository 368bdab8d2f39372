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

    bool IsCreated() const { return static_cast<bool>(framebuffer_); }
    void Create();

    /// Gives the memory back. The texture stays usable.
    void Release();

    /// What it holds, cut to 8 bits a channel. Faces count +x, -x, +y, -y, +z, -z.
    Picture ReadPixels(int face = 0);

    /// Makes the driver draw into it, with another's depth buffer if one is given. For the renderer.
    void BindAsTarget(RenderTexture* depth, int face);
    void Bind(int unit) override;

    size_t MemorySize() const override;
    Ref<EngineObject> Duplicate() const override;

private:
    void OnDestroyed() override { Release(); }
    void Attach(const GpuObject& depth, int face);

    RenderTextureDescriptor descriptor_;
    GpuObject color_;
    GpuObject depth_;
    GpuObject framebuffer_;
    bool plainlyAttached_ = false;  ///< To its first face and its own depth.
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
