/*
 * Holds a list of options and a chosen index and, on a click, opens a copy of the template with
 * one toggle for each option. Show builds the list together with a transparent blocker that covers
 * the root canvas just behind it. Choosing an item, clicking the blocker or disabling the control
 * closes both. Reads of the index go through GetValue, which clamps it to the options present at
 * that moment.
 */
#include "engine/widgets/controls/Dropdown.h"

#include "engine/scene/Instantiate.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/events/GraphicRaycaster.h"

namespace zorb {
namespace {

constexpr int listOrder = 30000;

/// Draws the object, and lets pointers hit it, in front of the other canvases.
void Raise(SceneObject& object, Canvas& owner, int order) {
    object.SetLayer(owner.GetSceneObject().Layer());
    const Ref<Canvas> canvas = object.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    // Shares the layer its owner is sorted in, so that the order given decides which of the two is
    // in front.
    canvas->sortingLayer = owner.SortingCanvas().sortingLayer;
    canvas->sortingOrder = order;
    object.GetOrAddComponent<GraphicRaycaster>();
}

void Discard(Ref<SceneObject> object) {
    EngineObject::Destroy(object);
    // An object that outlives the call to Destroy is switched off, so that it stops showing at
    // once. Hide passes null when nothing is open.
    if (object && !object->IsDying()) object->SetActive(false);
}

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    // A file may give the value before the options, so it is not held to them here.
    const auto loadValue = [](Dropdown& dropdown, int value) {
        // Kept as given: a 3 that arrives before its four options reads as 0 for now and as 3 once
        // they are there.
        dropdown.value_ = value;
        dropdown.ShowCaption();
    };
    type.Field("listTemplate", &Dropdown::listTemplate)
        .Property("captionText", &Dropdown::CaptionText, &Dropdown::SetCaptionText)
        .Property("options", &Dropdown::Options, &Dropdown::SetOptions)
        .Property("value", &Dropdown::GetValue, loadValue)
        .Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::SetCaptionText(const Ref<Text>& text) {
    captionText_ = text;
    ShowCaption();
}

void Dropdown::SetOptions(const std::vector<std::string>& options) {
    options_ = options;
    ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    // Both sides of the comparison are clamped. With the last of three options chosen, a value of
    // 9 becomes 2 again and raises nothing.
    const int before = GetValue();
    SetValueSilently(value);
    if (value_ != before) onValueChanged->Raise(value_);
}

void Dropdown::SetValueSilently(int value) {
    value_ = value;
    // Clamps what was just stored, so 7 among three options becomes 2.
    value_ = GetValue();
    ShowCaption();
}

void Dropdown::Show() {
    if (list_ || !TakesInput() || !Canvas::NearestTo(&GetTransform())) return;
    // The template is inactive, so the search has to include inactive objects.
    const Ref<Toggle> item =
        listTemplate ? listTemplate->GetSceneObject().GetComponentInChildren<Toggle>(true) : nullptr;
    // The toggle must lie below the template's root, because its parent is what gets filled and
    // resized. This is checked before anything is made, so a throw leaves nothing half open.
    if (!item || &item->GetTransform() == listTemplate.Get() ||
        !RectTransform::Of(item->GetTransform().Parent())) {
        throw Error(ErrorKind::InvalidOperation,
                    "the dropdown \"{}\" needs a list template with a toggle in it", Name());
    }
    list_ = Instantiate(listTemplate->GetSceneObject(), listTemplate->Parent());
    list_->SetName("Dropdown List");
    Raise(*list_, *Canvas::NearestTo(&GetTransform()), listOrder);
    FillList();
    AddBlocker();
    // Switched on last, when the items and the blocker are in place.
    list_->SetActive(true);
}

void Dropdown::Hide() {
    // The exchange empties the member first, so IsOpen is already false, and a nested Hide finds
    // nothing to do, while the object is being discarded.
    Discard(std::exchange(list_, nullptr));
    Discard(std::exchange(blocker_, nullptr));
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Hide();
}

void Dropdown::OnDestroyed() {
    Selectable::OnDestroyed();
    captionText_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEvent&) {
    Show();
}

void Dropdown::ShowCaption() {
    // GetValue gives 0 even without options, so emptiness has to be ruled out before indexing.
    if (captionText_) captionText_->SetText(options_.empty() ? "" : options_[GetValue()]);
}

void Dropdown::FillList() {
    // Finds in the copy the toggle that Show found in the template, so its checks hold here and
    // the parent is a rect transform.
    const Ref<Toggle> model = list_->GetComponentInChildren<Toggle>(true);
    RectTransform& content = *RectTransform::Of(model->GetTransform().Parent());
    RectTransform& list = *RectTransform::Of(&list_->GetTransform());
    const float height = model->GetRectTransform().GetRect().height;
    // The model stays in the list, switched off, and serves only to be copied.
    model->GetSceneObject().SetActive(false);

    for (int i = 0; i < std::ssize(options_); ++i) {
        const Ref<Toggle> item = Instantiate(*model, &content);
        item->SetName(fmt::format("Item {}", i));
        // Items stack downwards from the top: at a height of 20, item 2 begins 40 below it.
        item->GetRectTransform().PlaceFromEdge(1, i * height, height);
        item->SetIsOnSilently(i == GetValue());
        if (const auto label = item->GetSceneObject().GetComponentInChildren<Text>(true))
            label->SetText(options_[i]);
        // The toggle's new state is ignored, so clicking the option already chosen, which switches
        // its toggle off, closes the list as well.
        item->onValueChanged->listeners.Add(*this, [this, i](bool) {
            // Closes before the value is set, so a listener of the dropdown finds the list already
            // shut.
            Hide();
            SetValue(i);
        });
        item->GetSceneObject().SetActive(true);
    }
    const float needed = height * options_.size();
    // The list can shrink but not grow. At 150 high with items of 20, three options bring it down
    // to 60, while ten leave it at 150 with a content of 200.
    list.SetLength(1, std::min(list.GetRect().height, needed));
    content.SetLength(1, needed);
}

void Dropdown::AddBlocker() {
    Canvas& canvas = *Canvas::NearestTo(&GetTransform());
    blocker_ = New<SceneObject>("Dropdown Blocker");
    // Hung on the root, not on the dropdown's nearest canvas, so that Stretch covers the whole
    // root rectangle.
    blocker_->GetTransform().SetParent(&canvas.Root().GetTransform(), false);
    // One below the list, so items get their clicks first and the blocker takes those beside it.
    Raise(*blocker_, canvas, listOrder - 1);
    const Ref<Graphic> sheet = blocker_->AddComponent<Graphic>();
    // Invisible, yet still a graphic, which gives pointers something to hit.
    sheet->SetColor(Color::clear);
    sheet->GetRectTransform().Stretch();
    blocker_->AddComponent<Button>()->onClick->listeners.Add(*this, &Dropdown::Hide);
}

}  // namespace zorb
