/*
 * Keeps the typed text in UTF-16 units and shows a window of it in a separate text component.
 * Keys, typing, presses and scripts change text_ or caret_ and end in SetCaretPosition, which
 * marks the view stale; OnLateFrame then calls Show once, however many changes came before.
 * Editing runs from BeginEditing to EndEditing, and focused_ makes a repeated call of either do
 * nothing. The caret and the limit count UTF-16 units, but layout and scrolling count whole
 * characters, so places must be converted between the two.
 */
#include "engine/widgets/controls/InputField.h"

#include "engine/base/Strings.h"
#include "engine/device/Input.h"
#include "engine/scene/Time.h"
#include "engine/widgets/canvas/RectTransformUtility.h"
#include "engine/widgets/events/EventSystem.h"

namespace zorb {
namespace {

constexpr float blinkSeconds = 1;
constexpr float caretWidth = 1.5f;

bool IsSecondHalf(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

bool IsDigit(char16_t unit) {
    return unit >= '0' && unit <= '9';
}

/// The line that holds the character; the last one for the end of the text.
const TextGenerator::Line& LineOf(size_t character, const TextGenerator& layout) {
    // The search stops short of the last line, which is thus the answer when no other matches. The
    // layout must have at least one line.
    const auto lines = layout.Lines();
    return *std::find_if(lines.begin(), lines.end() - 1,
                         [&](const auto& line) { return character < line.end; });
}

/// Characters from `first` up to `end`.
struct Window {
    size_t first, end;
};

/// Moves a window of that length over items, as little as it can, until the caret's item is in it.
Window Slide(size_t first, size_t caret, size_t count, float room, auto lengthOf) {
    const auto startBefore = [&](size_t end) {
        size_t start = end;
        for (float used = 0; start > 0 && (used += lengthOf(start - 1)) <= room;) --start;
        return start;
    };
    // Pulls the start back if the items at the end would leave room unused, then keeps it between
    // the earliest start from which the caret is still reached and the caret itself. With ten
    // items of length 10, room 35, first at 5 and the caret at 2, the bounds are 0 and 2, so the
    // window becomes 2 to 5.
    first = Clamp(std::min(first, startBefore(count)), startBefore(caret), caret);
    size_t end = first;
    for (float used = 0; end < count && (used += lengthOf(end)) <= room;) ++end;
    return {first, end};
}

Window VisibleCharacters(const TextGenerator& layout, size_t first, size_t caret, float width) {
    const auto characters = layout.Characters();
    return Slide(first, caret, characters.size(), width, [&](size_t i) { return characters[i].advance; });
}

Window VisibleLines(const TextGenerator& layout, size_t first, size_t caret, float height, float spacing) {
    const auto lines = layout.Lines();
    const auto indexOf = [&](size_t character) -> size_t {
        return &LineOf(character, layout) - lines.data();
    };
    const Window window = Slide(indexOf(first), indexOf(caret) + 1, lines.size(), height,
                                [&](size_t i) { return lines[i].height * spacing; });
    // If the caret's line is taller than the room, Slide gives a window that starts after it. The
    // top then goes back to that line, and at least one line is kept.
    const size_t top = std::min(window.first, indexOf(caret));
    return {lines[top].begin, lines[std::max(window.end, top + 1) - 1].end};
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("contentType", &InputField::contentType)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("multiLine", &InputField::multiLine)
        .Field("readOnly", &InputField::readOnly)
        .Property("text", &InputField::GetText, &InputField::SetTextSilently)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
}

std::string InputField::GetText() const {
    return ToUtf8(text_);
}

void InputField::SetText(const std::string& text) {
    const std::u16string before = text_;
    SetTextSilently(text);
    if (text_ != before) onValueChanged->Raise(GetText());
}

void InputField::SetTextSilently(const std::string& text) {
    text_ = ToUtf16(text);
    // Cuts without splitting a surrogate pair: if the first unit beyond the limit is a second
    // half, its first half goes too. With a limit of 3, two letters and an emoji make 4 units, and
    // 2 are kept. The content type is not checked here.
    if (characterLimit > 0 && HasIndex(text_, characterLimit)) {
        text_.resize(characterLimit - IsSecondHalf(text_[characterLimit]));
    }
    SetCaretPosition(focused_ ? CaretPosition() : 0);
}

// Each change of the text must end here, since this is what marks the view stale. A place between
// the halves of a pair moves back to before the pair. The blink restarts so that a caret that has
// just moved is visible.
void InputField::SetCaretPosition(int position) {
    caret_ = Clamp(position, 0, static_cast<int>(text_.size()));
    if (caret_ > 0 && IsSecondHalf(text_[caret_])) --caret_;
    blinkStart_ = Time::UnscaledNow();
    stale_ = true;
}

void InputField::Focus() {
    Select();
    BeginEditing();
}

void InputField::Unfocus() {
    if (EventSystem::Selected() == &GetSceneObject()) EventSystem::Select(nullptr);
    EndEditing();
}

void InputField::Insert(std::string_view typed) {
    if (readOnly) return;
    const std::u16string before = text_;
    while (!typed.empty()) {
        // Both halves of a pair go in, or neither.
        std::u16string units = ToUtf16(ToUtf8(std::u32string(1, TakeCharacter(typed))));
        // Validate looks at text_ and caret_, so characters go in one at a time. Typing -1.5 into
        // an empty integer field gives -15: the point is skipped and the rest still goes in.
        for (char16_t& unit : units) unit = Validate(unit);
        const bool fits = characterLimit <= 0 || std::ssize(text_) + std::ssize(units) <= characterLimit;
        if (!fits || units.find(u'\0') != units.npos) continue;
        text_.insert(caret_, units);
        SetCaretPosition(static_cast<int>(caret_ + units.size()));
    }
    if (text_ != before) onValueChanged->Raise(GetText());
}

void InputField::OnLateFrame() {
    if (!textComponent) return;
    if (std::exchange(stale_, false)) Show();
    if (!caretGraphic_) return;
    caretGraphic_->SetEnabled(focused_ &&
                              Repeat(Time::UnscaledNow() - blinkStart_, blinkSeconds) < blinkSeconds / 2);
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    Unfocus();
    if (caretGraphic_) caretGraphic_->SetEnabled(false);
}

void InputField::OnDestroyed() {
    Selectable::OnDestroyed();
    onValidateInput = nullptr;
    // The caret is a child of the text component, which need not lie under this field, so it is
    // destroyed by name.
    if (caretGraphic_) Destroy(&std::exchange(caretGraphic_, nullptr)->GetSceneObject());
}

void InputField::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    BeginEditing();
    if (!focused_ || !textComponent) return;
    const auto point = RectTransformUtility::ScreenToLocalPoint(textComponent->GetRectTransform(),
                                                                event.position, event.pressCamera);
    if (!point) return;

    TextGenerator layout;
    // Lays out only what is on show, so the indices found below count from firstShown_.
    // BeginEditing has merely marked the view stale, so the shown text and firstShown_ still
    // belong together.
    layout.Populate(textComponent->GetText(), LayoutSettings());
    const Vector2 pixel = *point * textComponent->PixelsPerUnit();
    const auto lines = layout.Lines();
    const auto& line = *std::find_if(lines.begin(), lines.end() - 1,
                                     [&](const auto& each) { return pixel.y > each.top - each.height; });
    size_t character = line.begin;
    for (; character < line.end; ++character) {
        const TextGenerator::Character& each = layout.Characters()[character];
        // A press left of a character's middle puts the caret before it. Stopping at a line break
        // keeps a press beyond the line's end on that line.
        if (each.code == '\n' || pixel.x < each.x + each.advance / 2) break;
    }
    // Turns a count of characters into UTF-16 units: an emoji and a letter are 2 characters but 3
    // units.
    const std::u32string passed = ToUtf32(GetText()).substr(0, firstShown_ + character);
    SetCaretPosition(static_cast<int>(ToUtf16(ToUtf8(passed)).size()));
}

void InputField::OnUpdateSelected(EventData& event) {
    for (const InputEvent& input : Input::Events()) {
        // Asked again before each event, because Return, Escape or a listener may end the editing
        // midway.
        if (!focused_ || !TakesInput()) return;
        if (input.kind == InputEvent::Kind::Text) Insert(input.text);
        if (input.kind == InputEvent::Kind::KeyDown) Press(input.key);
    }
    event.Use();
}

void InputField::BeginEditing() {
    if (TakesInput() && Changed(focused_, true)) SetCaretPosition(static_cast<int>(text_.size()));
}

void InputField::EndEditing() {
    // focused_ is cleared before the event is raised, so onEndEdit comes once even if Unfocus and
    // OnDeselect both lead here.
    if (!Changed(focused_, false)) return;
    SetCaretPosition(0);
    if (!IsDying()) onEndEdit->Raise(GetText());
}

void InputField::Press(Key key) {
    switch (key) {
        case Key::Backspace: return Erase(Step(caret_, -1), caret_);
        case Key::Delete: return Erase(caret_, Step(caret_, 1));
        case Key::LeftArrow: return SetCaretPosition(static_cast<int>(Step(caret_, -1)));
        case Key::RightArrow: return SetCaretPosition(static_cast<int>(Step(caret_, 1)));
        case Key::Home: return SetCaretPosition(0);
        case Key::End: return SetCaretPosition(static_cast<int>(text_.size()));
        case Key::Return: return multiLine ? Insert("\n") : Unfocus();
        case Key::Escape: return Unfocus();
        default: return;
    }
}

void InputField::Erase(size_t from, size_t to) {
    // At either end of the text Step gives back the same place, so nothing is erased and no event
    // is raised.
    if (readOnly || from == to) return;
    text_.erase(from, to - from);
    SetCaretPosition(static_cast<int>(from));
    onValueChanged->Raise(GetText());
}

// Gives 0 to refuse the unit. Control characters are refused before onValidateInput is asked, so a
// custom rule cannot let them in.
char16_t InputField::Validate(char16_t unit) {
    if (unit < ' ' && !(unit == '\n' && multiLine)) return 0;
    if (onValidateInput) return onValidateInput(GetText(), CaretPosition(), unit);

    // Nothing may go in front of a leading minus, and a minus is accepted only at the very start.
    const bool beforeSign = caret_ == 0 && text_.starts_with('-');
    const bool ofInteger = !beforeSign && (IsDigit(unit) || (unit == '-' && caret_ == 0));
    switch (contentType) {
        case ContentType::Integer: return ofInteger ? unit : 0;
        case ContentType::Decimal:
            return ofInteger || (unit == '.' && !beforeSign && text_.find('.') == text_.npos) ? unit : 0;
        // std::isalnum is defined only for values that fit an unsigned char, so the range is
        // tested first.
        case ContentType::Alphanumeric: return unit < 0x80 && std::isalnum(unit) ? unit : 0;
        default: return unit;
    }
}

size_t InputField::Step(size_t place, int direction) const {
    const auto inside = [&] { return direction < 0 ? place > 0 : place < text_.size(); };
    // Passes a pair as a whole: with a letter and an emoji in units 0 to 2, a step forward from 1
    // lands on 2, a second half, and goes on to 3.
    if (inside()) place += direction;
    if (inside() && IsSecondHalf(text_[place])) place += direction;
    return place;
}

std::u32string InputField::ShownCharacters() const {
    std::u32string characters = ToUtf32(GetText());
    if (contentType == ContentType::Password) std::ranges::fill(characters, U'*');
    if (!multiLine) std::ranges::replace(characters, U'\n', U' ');
    return characters;
}

size_t InputField::CaretCharacter() const {
    return ToUtf32(ToUtf8(std::u16string_view(text_).substr(0, caret_))).size();
}

TextSettings InputField::LayoutSettings() const {
    TextSettings settings = textComponent->SettingsFor(textComponent->GetRectTransform().GetRect().Size());
    settings.truncate = false;
    return settings;
}

Vector2 InputField::PlaceOf(size_t character, const TextGenerator& layout) const {
    const TextGenerator::Line& line = LineOf(character, layout);
    const float x = character < line.end ? layout.Characters()[character].x : line.left + line.width;
    return Vector2(x, line.top) / textComponent->PixelsPerUnit();
}

void InputField::Show() {
    // What a player types is never markup.
    textComponent->SetSupportRichText(false);
    // Must come before LayoutSettings, which takes its settings from the component.
    textComponent->SetWrap(multiLine);

    const std::u32string characters = ShownCharacters();
    const TextSettings settings = LayoutSettings();
    const Vector2 room = settings.extent * settings.pixelsPerUnit;
    const size_t caret = CaretCharacter();
    TextGenerator layout;
    // The whole text is measured to choose the window. The shortened text is laid out again below,
    // so that the caret's place is relative to what is shown.
    layout.Measure(ToUtf8(characters), settings);
    const Window window = multiLine ? VisibleLines(layout, firstShown_, caret, room.y, settings.lineSpacing)
                                    : VisibleCharacters(layout, firstShown_, caret, room.x);
    firstShown_ = window.first;
    textComponent->SetText(
        ToUtf8(std::u32string_view(characters).substr(window.first, window.end - window.first)));

    if (focused_) {
        layout.Populate(textComponent->GetText(), settings);
        ShowCaret(PlaceOf(caret - window.first, layout),
                  layout.Lines().front().height / settings.pixelsPerUnit);
    }
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::ShowCaret(const Vector2& top, float height) {
    if (!caretGraphic_) {
        const auto object = New<SceneObject>("Caret");
        object->GetTransform().SetParent(&textComponent->GetTransform(), false);
        caretGraphic_ = object->AddComponent<MaskableGraphic>();
        caretGraphic_->raycastTarget = false;
    }
    caretGraphic_->SetColor(textComponent->GetColor());
    caretGraphic_->GetRectTransform().SetSizeDelta({caretWidth, height});
    caretGraphic_->GetTransform().SetLocalPosition({top.x, top.y - height / 2, 0});
}

}  // namespace zorb
