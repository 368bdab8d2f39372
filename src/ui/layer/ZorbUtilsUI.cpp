/*
 * Helpers that show, hide, sort and grey UI objects. Hiding works through layers and a tag instead
 * of deactivation: the tag marks an object hidden in its own right, while the layer shows whether
 * it is hidden now. The layers, the tag and the materials live in one per-run `Shared`; the
 * materials are made on first use and dropped by `RestartGame`. The remaining functions cover
 * canvas order, raycasters, dropdown options, effect sorting and input queries.
 */
#include "ui/layer/ZorbUtilsUI.h"

#include "core/graphics/ShaderFind.h"
#include "engine/animation/Animator.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Layers.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/events/EventSystem.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/visuals/RawImage.h"
#include "ui/input/UIClickLisnter.h"
#include "ui/widgets/UIEffectSort.h"

namespace zorb::ZorbUtilsUI {
namespace {

struct Shared {
    State state{Layers::NameToLayer("UI"), Layers::NameToLayer("HideUI"), "HideUI"};
    Ref<Material> circleMeterial, circleGreyMeterial, greyMaterial;
};

PerRun<Shared> shared;

// Fills the caller's slot once and returns it from then on. When the shader is missing it throws
// with the slot still empty, so a later call tries again.
Ref<Material>& Made(Ref<Material>& material, std::string_view shader) {
    if (material) return material;
    const Ref<Shader> found = ShaderFind::Find(shader);
    if (!found) throw Error(ErrorKind::NullReference, "no shader \"{}\" for the UI materials", shader);
    material = New<Material>(*found);
    return material;
}

// Stops at any object carrying the hide tag, which keeps subtrees hidden on their own hidden when
// an ancestor is shown. The starting object must therefore have lost that tag before the call.
void SetShowUILayer(Transform& transform) {
    if (transform.GetSceneObject().tag == shared->state.hideUITag) return;
    transform.GetSceneObject().SetLayer(shared->state.showUILayer);
    for (Transform* child : transform.Children()) SetShowUILayer(*child);
}

// Moves the whole subtree but touches no tags, so `SetShowUILayer` can later tell which children
// were hidden separately.
void SetLayers(Transform& transform, int layer) {
    transform.GetSceneObject().SetLayer(layer);
    for (Transform* child : transform.Children()) SetLayers(*child, layer);
}

}  // namespace

void MakeGreyMaterial() {
    Made(shared->greyMaterial, "UI/DefaultGrey");
}

void MakeCircleMaterials() {
    Made(shared->circleMeterial, "UI/Circle");
    Made(shared->circleGreyMeterial, "UI/CircleGrey");
}

const State& GetState() {
    return shared->state;
}

// Example: hide a child, then its panel, then show the panel. The panel's subtree returns to the
// show layer, except the child, whose tag stops the walk. Showing the child while the panel is
// hidden only clears its tag, and it appears together with the panel.
void SetUIIsActive(SceneObject& go, bool shown) {
    const State& state = shared->state;
    if (!shown) {
        // Set even when the layer is already the hidden one, so that the object stays hidden after
        // its parent is shown.
        go.tag = state.hideUITag;
        if (go.Layer() != state.hideUILayer) SetLayers(go.GetTransform(), state.hideUILayer);
    } else {
        go.tag = "Untagged";
        if (go.Layer() != state.showUILayer) {
            Transform* parent = go.GetTransform().Parent();
            if (!parent) throw Error(ErrorKind::NullReference, "SetUIIsActive: {} has no parent", go.Name());
            // Below a parent that is still hidden, the object keeps its layer.
            if (parent->GetSceneObject().Layer() != state.hideUILayer) SetShowUILayer(go.GetTransform());
        }
    }
    // Runs after the layers have settled, because each raycaster and animator follows the layer of
    // its own object. Animators with another culling mode are left alone.
    for (const Ref<GraphicRaycaster>& raycaster : go.GetComponentsInChildren<GraphicRaycaster>(true))
        raycaster->SetEnabled(raycaster->GetSceneObject().Layer() == state.showUILayer);
    for (const Ref<Animator>& animator : go.GetComponentsInChildren<Animator>(true)) {
        if (animator->cullingMode == AnimatorCullingMode::AlwaysAnimate)
            animator->SetEnabled(animator->GetSceneObject().Layer() == state.showUILayer);
    }
}

// Affects later calls only; objects already hidden keep their old layer and tag.
void SetUILayerTag(int showLayer, int hideLayer, std::optional<std::string> hideTag) {
    shared->state = {showLayer, hideLayer, hideTag.value_or("")};
}

// Changes the objects that hold a canvas, not everything below `go`. The layer that receives
// raycasts is looked up by name here, independent of `SetUILayerTag`.
void SetCanvasLayer(SceneObject& go, int layer) {
    if (go.Layer() == layer) return;
    const std::vector<Ref<Canvas>> canvases = go.GetComponentsInChildren<Canvas>(true);
    go.GetOrAddComponent<CanvasGroup>()->blocksRaycasts = layer == Layers::NameToLayer("UI");
    for (const Ref<Canvas>& canvas : canvases) canvas->GetSceneObject().SetLayer(layer);
}

// Shifts nested canvases by the same amount as the object's own, keeping their relative order.
// With an own order of 10, a nested overriding canvas at 12 and a requested 30, the delta is 20
// and the nested one ends at 32. Without an own canvas, the requested order itself is the shift.
void SetCanvasSortingOrder(SceneObject& go, int order) {
    const std::vector<Ref<Canvas>> canvases = go.GetComponentsInChildren<Canvas>(true);
    const Ref<Canvas> own = go.GetComponent<Canvas>();
    const int delta = order - (own ? own->sortingOrder : 0);
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas->OverrideSorting()) canvas->sortingOrder += delta;
    }
    if (!own) return;
    // Assigned last, so the own canvas ends at exactly `order` whether or not the loop has shifted
    // it.
    own->SetOverrideSorting(true);
    own->sortingOrder = order;
}

// Adds to the present orders, so each call shifts them again. Below a canvas at 5 the base is 6,
// and canvases at 0 and 2 move to 6 and 8.
void SetCanvasSortingOrderInParent(SceneObject& go) {
    const std::vector<Ref<Canvas>> canvases = go.GetComponentsInChildren<Canvas>(true);
    if (canvases.empty()) return;
    Transform* parent = go.GetTransform().Parent();
    if (!parent)
        throw Error(ErrorKind::NullReference, "SetCanvasSortingOrderInParent: {} has no parent", go.Name());
    // The search starts at the parent so that the object's own canvas is not taken for the one
    // above.
    const Ref<Canvas> above = parent->GetSceneObject().GetComponentInParent<Canvas>(true);
    const int base = above ? above->sortingOrder + 1 : 0;
    for (const Ref<Canvas>& canvas : canvases) canvas->sortingOrder += base;
}

void SetEnableView(SceneObject& go, bool flag) {
    const int hidden = Layers::NameToLayer("HideUI");
    for (const Ref<GraphicRaycaster>& raycaster : go.GetComponentsInChildren<GraphicRaycaster>(true)) {
        // Raycasters on the hidden layer are skipped, so enabling a view does not wake parts that
        // are hidden.
        if (raycaster->GetSceneObject().Layer() != hidden) raycaster->SetEnabled(flag);
    }
}

void SetEnableColor(const Ref<SceneObject>& go, bool enabled, bool includeClick) {
    MakeGreyMaterial();
    if (!go) return;
    const Ref<Graphic> own = go->GetComponent<Graphic>();
    const std::vector<Ref<Graphic>> graphics = go->GetComponentsInChildren<Graphic>(true);
    MakeCircleMaterials();
    const Shared& materials = *shared;
    for (const Ref<Graphic>& graphic : graphics) {
        const Ref<Material> material = graphic->GetMaterial();
        if (!enabled) {
            graphic->SetMaterial(material == materials.circleMeterial ? materials.circleGreyMeterial
                                                                      : materials.greyMaterial);
        } else {
            // No earlier material is remembered: apart from the circle pair, enabling resets a
            // graphic to null.
            graphic->SetMaterial(material == materials.circleGreyMeterial ? materials.circleMeterial
                                                                          : nullptr);
        }
    }
    // Without `includeClick` the click listener and raycast target keep their state, but a button
    // is switched either way.
    if (includeClick) {
        if (const Ref<UIClickLisnter> listener = go->GetComponent<UIClickLisnter>())
            listener->SetEnabled(enabled);
        if (own) own->raycastTarget = enabled;
    }
    if (const Ref<Button> button = go->GetComponent<Button>()) button->SetInteractable(enabled);
}

void SetHeadMeterial(RawImage& image) {
    MakeCircleMaterials();
    const Ref<Material> material = image.GetMaterial();
    // An image that already has the grey circle keeps it, so this call does not undo its greyed
    // look.
    if (material != shared->circleMeterial && material != shared->circleGreyMeterial)
        image.SetMaterial(shared->circleMeterial);
}

// Splits at each '#' and keeps empty pieces: "a##b" gives "a", "" and "b". Text without '#' is a
// single option.
void SetDropDownOptions(const Ref<Dropdown>& dropdown, const std::optional<std::string>& options) {
    if (!dropdown || !options || options->empty()) return;
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t hash = options->find('#'); hash != std::string::npos; hash = options->find('#', start)) {
        pieces.push_back(options->substr(start, hash - start));
        start = hash + 1;
    }
    pieces.push_back(options->substr(start));
    dropdown->AddOptions(pieces);
}

// Revives a component that `DisposeUIEffectSort` has switched off, or adds one. A null `mask`
// leaves an earlier mask in place.
void AddUIEffectSort(SceneObject& go, const Ref<SceneObject>& mask, int offset) {
    Ref<UIEffectSort> sort = go.GetComponent<UIEffectSort>();
    if (sort) {
        sort->SetEnabled(true);
        sort->needUpdate = true;
    } else {
        sort = go.AddComponent<UIEffectSort>();
    }
    Ref<Canvas> canvas;
    // Takes the nearest canvas, starting with the object itself; it stays null if no ancestor has
    // one.
    for (Transform* at = &go.GetTransform(); at && !canvas; at = at->Parent())
        canvas = at->GetSceneObject().GetComponent<Canvas>();
    sort->parentCanvas = canvas;
    if (mask) sort->mask = RectTransform::Of(&mask->GetTransform());
    sort->offset = offset;
}

// Disables and clears the component but keeps it on the object, ready for `AddUIEffectSort`.
void DisposeUIEffectSort(SceneObject& go) {
    const Ref<UIEffectSort> sort = go.GetComponent<UIEffectSort>();
    if (!sort) return;
    sort->SetEnabled(false);
    sort->Clear();
}

// Only the first hit counts, so the result is false when something outside `go` is hit ahead of
// it.
bool CheckClickObjChild(SceneObject& go) {
    const std::vector<PointerHit> hits = EventSystem::RaycastAll(Input::MousePosition());
    if (hits.empty() || !hits.front().object) return false;
    const Transform& hit = hits.front().object->GetTransform();
    return &hit == &go.GetTransform() || hit.IsChildOf(go.GetTransform());
}

bool IsFocusOnInputText() {
    const Ref<SceneObject> selected = EventSystem::Selected();
    return selected && selected->GetComponent<InputField>();
}

void ReBuildFont(Font& font) {
    std::u32string characters;
    // Both ends are included, which makes 1500 consecutive code points.
    for (char32_t code = 0x4E00; code <= 0x53DB; ++code) characters += code;
    font.RequestCharacters(ToUtf8(characters));
}

Vector2 GetScreenResolution() {
    const Resolution resolution = Screen::CurrentResolution();
    return {static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
}

// Resets the materials only; layers and tag set through `SetUILayerTag` stay.
void RestartGame() {
    shared->circleMeterial = shared->circleGreyMeterial = shared->greyMaterial = nullptr;
}

}  // namespace zorb::ZorbUtilsUI
