#pragma once

#include "engine/device/Key.h"
#include "engine/widgets/controls/Selectable.h"
#include "engine/widgets/text/Text.h"

namespace zorb {

/// A control that the player types a text into while it is selected. It scrolls to keep the caret in view.
class InputField : public Selectable, public DeselectHandler, public UpdateSelectedHandler {
public:
    enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Password };

    /// Gets the text, the caret's place and a typed UTF-16 unit. Gives the unit to insert, or 0 for none.
    using Validator = Delegate<char16_t(std::string, int, char16_t), InputField>;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  ///< Enabled only while the text is empty.
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  ///< In UTF-16 units; 0 for none.
    bool multiLine = false;
    bool readOnly = false;
    Validator onValidateInput;  ///< Takes the place of the content type's rule.
    Ref<WidgetEvent<std::string>> onValueChanged = New<WidgetEvent<std::string>>();

    /// Raised when the field loses the focus, by Return or Escape among others.
    Ref<WidgetEvent<std::string>> onEndEdit = New<WidgetEvent<std::string>>();

    static void Describe(Type<InputField>& type);

    std::string GetText() const;
    void SetText(const std::string& text);
    void SetTextSilently(const std::string& text);

    /// In UTF-16 units.
    int CaretPosition() const { return static_cast<int>(caret_); }
    void SetCaretPosition(int position);

    bool IsFocused() const { return focused_; }
    void Focus();
    void Unfocus();

    /// Inserts at the caret what the rules accept, as typing does.
    void Insert(std::string_view typed);

    void OnLateFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnSelect(EventData&) override { BeginEditing(); }
    void OnDeselect(EventData&) override { EndEditing(); }
    void OnUpdateSelected(EventData& event) override;

private:
    void BeginEditing();
    void EndEditing();
    void Press(Key key);
    void Erase(size_t from, size_t to);
    char16_t Validate(char16_t unit);
    size_t Step(size_t place, int direction) const;

    /// As it is shown: one character for each of the text's, which may be an asterisk.
    std::u32string ShownCharacters() const;
    size_t CaretCharacter() const;
    TextSettings LayoutSettings() const;
    Vector2 PlaceOf(size_t character, const TextGenerator& layout) const;
    void Show();
    void ShowCaret(const Vector2& top, float height);

    std::u16string text_;
    size_t caret_ = 0;
    size_t firstShown_ = 0;  ///< In characters.
    bool focused_ = false;
    bool stale_ = true;
    float blinkStart_ = 0;
    Ref<Graphic> caretGraphic_;
};

}  // namespace zorb
