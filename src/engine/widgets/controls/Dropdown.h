#pragma once

#include "engine/widgets/controls/Selectable.h"
#include "engine/widgets/text/Text.h"

namespace zorb {

/// A control that opens a list of texts to choose one from.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    /// An inactive child that is copied to make the list. Somewhere in it is one item: a toggle with a text.
    /// The item's parent grows to hold an item for each option; the list shrinks if that leaves room.
    Ref<RectTransform> listTemplate;
    Ref<WidgetEvent<int>> onValueChanged = New<WidgetEvent<int>>();

    static void Describe(Type<Dropdown>& type);

    /// Shows the chosen option.
    const Ref<Text>& CaptionText() const { return captionText_; }
    void SetCaptionText(const Ref<Text>& text);

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(const std::vector<std::string>& options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions() { SetOptions({}); }

    /// The index of the chosen option; 0 when there are none.
    int GetValue() const { return Clamp(value_, 0, std::max(static_cast<int>(options_.size()) - 1, 0)); }
    void SetValue(int value);
    void SetValueSilently(int value);

    bool IsOpen() const { return static_cast<bool>(list_); }

    /// Throws without a template that holds an item.
    void Show();
    void Hide();

    void OnDisabled() override;
    void OnDestroyed() override;
    void OnPointerClick(PointerEvent& event) override;

private:
    void ShowCaption();
    void FillList();
    void AddBlocker();

    Ref<Text> captionText_;
    std::vector<std::string> options_;
    int value_ = 0;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

}  // namespace zorb
