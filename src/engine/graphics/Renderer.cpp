/*
 * Tracks enabled renderers, keeps their materials and visibility, and turns meshes into ordered
 * draw calls. Materials start out shared; `MakeOwn` swaps in a private copy on request, and the
 * ids in `ownMaterials_` decide what dies with the renderer. In a frame, `NotifyWillRender` marks
 * a renderer as seen before its calls pass through `SubmitCall` into the draw list.
 * `UpdateVisibility` must follow the cameras, because it turns off whatever they left unmarked and
 * clears the marks.
 */
#include "engine/graphics/Renderer.h"

#include "engine/base/PerRun.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SortingLayers.h"

namespace zorb {
namespace {

PerRun<std::vector<Renderer*>> running;

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Property("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
        .Field("sortingLayer", &Renderer::sortingLayer)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("lightmapIndex", &Renderer::lightmapIndex)
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset)
        .Field("useLightProbes", &Renderer::useLightProbes)
        .Field("useReflectionProbes", &Renderer::useReflectionProbes);
    // Unsaved, since it is slot 0 of `sharedMaterials`; the layer name below likewise derives from
    // `sortingLayer`.
    type.Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial).Unsaved();
    type.Property(
            "sortingLayerName",
            [](const Renderer& renderer) { return std::string(renderer.SortingLayerName()); },
            [](Renderer& renderer, const std::string& name) { renderer.SetSortingLayerName(name); })
        .Unsaved();
    type.Property("isVisible", &Renderer::IsVisible);
}

std::span<Renderer* const> Renderer::Running() {
    return *running;
}

void Renderer::SetSharedMaterial(const Ref<Material>& material) {
    if (materials_.empty()) {
        materials_.push_back(material);
    } else {
        materials_[0] = material;
    }
}

const std::vector<Ref<Material>>& Renderer::GetMaterials() {
    for (Ref<Material>& material : materials_) MakeOwn(material);
    return materials_;
}

Ref<Material> Renderer::GetMaterial() {
    if (materials_.empty()) return nullptr;
    MakeOwn(materials_[0]);
    return materials_[0];
}

// Ids of earlier materials are dropped, so `OnDestroyed` destroys only what is held now. Null
// slots stay in place but record no id.
void Renderer::SetMaterials(const std::vector<Ref<Material>>& materials) {
    materials_ = materials;
    ownMaterials_.clear();
    for (const Ref<Material>& material : materials_) {
        if (material) ownMaterials_.push_back(material->InstanceId());
    }
}

void Renderer::SetMaterial(const Ref<Material>& material) {
    SetSharedMaterial(material);
    if (material) ownMaterials_.push_back(material->InstanceId());
}

std::string_view Renderer::SortingLayerName() const {
    return SortingLayers::LayerToName(sortingLayer);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayer = SortingLayers::NameToLayer(name);
}

void Renderer::NotifyWillRender(Camera& camera) {
    seen_ = true;
    if (!visible_) SetVisible(true);
    // A listener that renders another camera must not hear of it again.
    if (notifying_) return;
    notifying_ = true;
    GetSceneObject().ForEach<RendererListener>(
        [&](RendererListener& listener) { listener.OnWillRender(camera); });
    notifying_ = false;
}

void Renderer::UpdateVisibility() {
    for (Renderer* renderer : *running) {
        // Seen in frame 1 and missed in frame 2, a renderer stays visible through the first update
        // and is told at the second.
        if (renderer->visible_ && !renderer->seen_) renderer->SetVisible(false);
        renderer->seen_ = false;
    }
}

void Renderer::OnEnabled() {
    running->push_back(this);
    // Counted after the push, so the first renderer gets 1 and 0 stays free to mean "not listed".
    place_ = running->size();
}

void Renderer::OnDisabled() {
    auto& list = *running;
    // Removal takes constant time by moving the last entry into the gap: from A, B, C, disabling A
    // leaves C, B, and C's place becomes 1. A place that does not match the list removes nothing.
    if (place_ > 0 && place_ <= list.size() && list[place_ - 1] == this) {
        list[place_ - 1] = list.back();
        list[place_ - 1]->place_ = place_;
        list.pop_back();
    }
    place_ = 0;
    if (visible_) SetVisible(false);
    seen_ = false;
}

void Renderer::OnDestroyed() {
    for (const Ref<Material>& material : materials_) {
        // Materials that are merely shared are left alone, as other renderers may use them.
        if (material && std::ranges::find(ownMaterials_, material->InstanceId()) != ownMaterials_.end()) {
            EngineObject::Destroy(material);
        }
    }
    materials_.clear();
    ownMaterials_.clear();
    properties_.Clear();
}

void Renderer::SubmitMesh(Mesh& mesh, const Matrix4& matrix, const Camera& camera, DrawList& list) {
    const int subMeshes = mesh.SubMeshCount();
    if (subMeshes == 0) return;
    for (size_t index = 0; index < materials_.size(); ++index) {
        if (!materials_[index]) continue;
        // With 2 sub-meshes and 4 materials, the sub-meshes drawn are 0, 1, 1, 1. A null material
        // skips its draw without shifting the later ones.
        const int subMesh = std::min(static_cast<int>(index), subMeshes - 1);
        SubmitCall({.mesh = &mesh, .material = materials_[index], .matrix = matrix, .subMesh = subMesh},
                   camera, list);
    }
}

void Renderer::SubmitCall(DrawCall call, const Camera& camera, DrawList& list) {
    if (!call.mesh || !call.material) return;
    // The call points to this renderer's block instead of copying it, so the renderer must outlive
    // the call.
    call.properties = properties_.IsEmpty() ? nullptr : &properties_;
    call.layer = GetSceneObject().Layer();
    call.renderer = this;
    const Vector3 center =
        call.bounds ? call.bounds->center : MultiplyPoint(call.matrix, call.mesh->GetBounds().center);
    // Worked out before the call is moved from, as it reads the call's material.
    const DrawOrder order{.sortingLayer = sortingLayer,
                          .sortingOrder = sortingOrder,
                          .queue = call.material->GetRenderQueue(),
                          .distance = glm::distance(center, camera.GetTransform().Position())};
    list.Add(std::move(call), order);
}

void Renderer::MakeOwn(Ref<Material>& material) {
    // An id already listed means the slot holds its own copy, so repeated requests copy once. Two
    // slots sharing one material get separate copies.
    if (!material || std::ranges::find(ownMaterials_, material->InstanceId()) != ownMaterials_.end()) return;
    const Ref<Material> copy = material->Copy();
    copy->SetName(material->Name() + " (Instance)");
    material = copy;
    ownMaterials_.push_back(copy->InstanceId());
}

void Renderer::SetVisible(bool visible) {
    // Set before the listeners run, so `IsVisible` already gives them the new state.
    visible_ = visible;
    // Disabled listeners hear of it too.
    for (const Ref<Component>& component : GetSceneObject().Components()) {
        auto* listener = dynamic_cast<RendererListener*>(component.Get());
        if (!listener) continue;
        Guarded([&] { visible ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
    }
}

}  // namespace zorb
