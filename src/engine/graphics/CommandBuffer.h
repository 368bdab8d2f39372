#pragma once

#include <variant>

#include "engine/graphics/Graphics.h"

namespace zorb {

class Camera;
class Renderer;

/// A texture that a command names: one of its own, a temporary of the buffer by id, the target of the camera
/// that runs the buffer, or whatever target is active.
struct RenderTargetId {
    enum class Kind { Texture, Temporary, CameraTarget, Active };

    Kind kind = Kind::Active;
    Ref<RenderTexture> texture;
    ShaderId temporary;

    RenderTargetId() = default;
    RenderTargetId(const Ref<RenderTexture>& texture) : kind(Kind::Texture), texture(texture) {}
    RenderTargetId(ShaderId temporary) : kind(Kind::Temporary), temporary(temporary) {}
    static RenderTargetId CameraTarget() { return Kind::CameraTarget; }
    static RenderTargetId Active() { return Kind::Active; }

private:
    RenderTargetId(Kind kind) : kind(kind) {}
};

/// Drawing recorded for later: a camera runs it at one of its events, or `Execute` runs it at once.
/// Temporaries that a run takes and does not release go back to the pool when the run ends.
class CommandBuffer final : public EngineObject {
public:
    static void Describe(Type<CommandBuffer>& type);

    void Clear() { commands_.clear(); }
    int Count() const { return static_cast<int>(commands_.size()); }

    void GetTemporary(ShaderId id, const RenderTextureDescriptor& descriptor);
    void ReleaseTemporary(ShaderId id);

    /// Without a depth target, the colour target's own depth.
    void SetRenderTarget(const RenderTargetId& color, std::optional<RenderTargetId> depth = {});
    void ClearRenderTarget(bool depth, bool color, const Color& background = Color::clear);
    void SetViewport(const Rect& viewport);

    void DrawMesh(const Ref<Mesh>& mesh, const Matrix4& matrix, const Ref<Material>& material,
                  int subMesh = 0, int pass = Graphics::allPasses,
                  const MaterialPropertyBlock* properties = nullptr);

    /// The renderer's mesh, posed as it is when the buffer runs, with another material.
    void DrawRenderer(const Ref<Renderer>& renderer, const Ref<Material>& material, int subMesh = 0,
                      int pass = Graphics::allPasses);

    /// Without a material, a plain copy.
    void Blit(const RenderTargetId& source, const RenderTargetId& destination,
              const Ref<Material>& material = nullptr, int pass = Graphics::allPasses);

    void SetGlobalFloat(ShaderId id, float value);
    void SetGlobalVector(ShaderId id, const Vector4& value);
    void SetGlobalColor(ShaderId id, const Color& value) { SetGlobalVector(id, value.ToVector()); }
    void SetGlobalTexture(ShaderId id, const RenderTargetId& texture);

    /// Runs the commands now, for that camera (none: the camera target is the screen). Leaves the state of
    /// drawing as it was.
    void Execute(const Camera* camera = nullptr);

private:
    struct Run;
    using Command = std::function<void(Run&)>;

    void OnDestroyed() override { Clear(); }

    std::vector<Command> commands_;
};

}  // namespace zorb
