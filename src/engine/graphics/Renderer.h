#pragma once

#include "engine/graphics/DrawCall.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

class Camera;

/// For a component beside a renderer.
class RendererListener {
public:
    /// A camera is about to draw the renderer. Other cameras may be rendered from here.
    virtual void OnWillRender(Camera&) {}

    // These two reach disabled components as well.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    ~RendererListener() = default;
};

/// The base of the components that cameras draw. Material n draws sub-mesh n; further materials draw the last
/// sub-mesh again.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    int lightmapIndex = -1;  ///< Among the render settings' lightmaps.
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
    bool useLightProbes = true;
    bool useReflectionProbes = true;

    static void Describe(Type<Renderer>& type);

    /// Those that are active and enabled, in no particular order.
    static std::span<Renderer* const> Running();

    const std::vector<Ref<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(const std::vector<Ref<Material>>& materials) { materials_ = materials; }
    Ref<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(const Ref<Material>& material);

    /// The renderer's own copies, named "<name> (Instance)", which replace the shared ones on first use.
    const std::vector<Ref<Material>>& GetMaterials();
    Ref<Material> GetMaterial();

    // What is set this way counts as the renderer's own.
    void SetMaterials(const std::vector<Ref<Material>>& materials);
    void SetMaterial(const Ref<Material>& material);

    MaterialPropertyBlock& PropertyBlock() { return properties_; }

    std::string_view SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    /// In the world.
    virtual Bounds GetBounds() = 0;

    /// Whether a camera saw it when the cameras last rendered.
    bool IsVisible() const { return visible_; }

    // For cameras: the renderer has passed culling; then it is asked for its calls.
    void NotifyWillRender(Camera& camera);
    virtual void Submit(const Camera& camera, DrawList& list) = 0;

    /// Tells those that no camera has seen in this frame. The frame calls it.
    static void UpdateVisibility();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    /// A call for each material.
    void SubmitMesh(Mesh& mesh, const Matrix4& matrix, const Camera& camera, DrawList& list);

    /// Completes a call that has its mesh, material and matrix, and adds it.
    void SubmitCall(DrawCall call, const Camera& camera, DrawList& list);

private:
    void MakeOwn(Ref<Material>& material);
    void SetVisible(bool visible);

    std::vector<Ref<Material>> materials_;
    std::vector<int> ownMaterials_;  ///< Their instance ids.
    MaterialPropertyBlock properties_;
    size_t place_ = 0;  ///< Among the running ones, counted from 1.
    bool visible_ = false;
    bool seen_ = false;  ///< Since visibility was last updated.
    bool notifying_ = false;
};

}  // namespace zorb
