#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"

namespace zorb {

/// Temporary render textures lent to the effects of one camera for one frame. Every texture goes back to the
/// engine's pool with `Release` or `ReleaseAll`; the owner releases all at the end of each frame.
class RenderTexturePool {
public:
    RenderTexturePool() = default;
    RenderTexturePool(const RenderTexturePool&) = delete;
    ~RenderTexturePool() { ReleaseAll(); }

    /// Bilinear and clamped at the edges.
    Ref<RenderTexture> Get(const RenderTextureDescriptor& descriptor);
    /// The same size, depth, format, filter and wrap as that one.
    Ref<RenderTexture> Get(const RenderTexture& like);
    /// Gives one back; one that this pool did not lend is ignored.
    void Release(const Ref<RenderTexture>& texture);
    void ReleaseAll();

    int Lent() const { return static_cast<int>(lent_.size()); }

private:
    std::vector<Ref<RenderTexture>> lent_;
};

/// A texture of the pool: half of each side, with the remainder dropped, and never below one pixel.
RenderTextureDescriptor HalfSize(const RenderTexture& texture);

/// The colour format that effects render brighter-than-white light into: the plain one on phones.
RenderTextureFormat DefaultHdrFormat();

/// One full-screen effect of the post-processing component. It is switched by `Active`; going inactive gives
/// its own material back, and the next `Render` makes a new one. Owned by the component.
class PostEffectBase {
public:
    Ref<Camera> camera;  ///< Given by the component to the effects that read the view.

    virtual ~PostEffectBase();
    PostEffectBase(const PostEffectBase&) = delete;

    /// The effect's work for one frame. Effects of the uber material only set its values and keywords.
    virtual void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial);
    virtual void Activated() {}
    virtual void Deactivated();

    bool Active() const { return _active; }
    void SetActive(bool active);

    const std::string& ShaderName() const { return shaderName; }

    /// The own material, made on first use; none while its shader is missing, tried again on the next call.
    Material* _Material();

    /// A new material on the named shader; none when the shader is missing or does not compile here.
    static Ref<Material> GenerateMaterial(std::string_view name);

protected:
    explicit PostEffectBase(std::string shaderName = {}) : shaderName(std::move(shaderName)) {}

    bool _active = false;
    std::string shaderName;
    Ref<Material> _material;
};

/// Full-screen copy through a material; a missing material is a plain copy.
void BlitThrough(RenderTexture& source, RenderTexture& destination, Material* material,
                 int pass = Graphics::allPasses);

}  // namespace zorb
