#include "binding/Wrappers.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ScrollRect.h"
#include "engine/widgets/controls/Scrollbar.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/controls/ToggleGroup.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/visuals/Image.h"
#include "engine/widgets/visuals/MeshEffect.h"
#include "engine/widgets/visuals/RawImage.h"

namespace zorb {

void GraphicWrap::Register(State& state) {
    state.Class<Graphic, Component>("Graphic")
        .Variable<&Graphic::GetColor, &Graphic::SetColor>("color")
        .Variable<&Graphic::GetMaterial, &Graphic::SetMaterial>("material")
        .Variable<&Graphic::raycastTarget>("raycastTarget")
        .Method<&Graphic::SetAllDirty>("SetAllDirty")
        .Method<&Graphic::SetVerticesDirty>("SetVerticesDirty");
}

void MaskableGraphicWrap::Register(State& state) {
    state.Class<MaskableGraphic, Graphic>("MaskableGraphic")
        .Variable<&MaskableGraphic::Maskable, &MaskableGraphic::SetMaskable>("maskable");
}

void TextWrap::Register(State& state) {
    state.Class<Text, MaskableGraphic>("Text")
        .Variable<&Text::GetText, &Text::SetText>("text")
        .Variable<&Text::GetFont, &Text::SetFont>("font")
        .Variable<&Text::FontSize, &Text::SetFontSize>("fontSize")
        .Variable<&Text::GetFontStyle, &Text::SetFontStyle>("fontStyle")
        .Variable<&Text::GetAlignment, &Text::SetAlignment>("alignment")
        .Variable<&Text::LineSpacing, &Text::SetLineSpacing>("lineSpacing")
        .Variable<&Text::SupportRichText, &Text::SetSupportRichText>("supportRichText")
        .Variable<&Text::PreferredWidth>("preferredWidth")
        .Variable<&Text::PreferredHeight>("preferredHeight");
    state.Enum<FontStyle>("FontStyle");
    state.Enum<Alignment>("TextAnchor");
}

void ImageWrap::Register(State& state) {
    state.Class<Image, MaskableGraphic>("Image")
        .Variable<&Image::GetSprite, &Image::SetSprite>("sprite")
        .Variable<&Image::GetDrawMode, &Image::SetDrawMode>("type")
        .Variable<&Image::GetFillMethod, &Image::SetFillMethod>("fillMethod")
        .Variable<&Image::FillAmount, &Image::SetFillAmount>("fillAmount")
        .Variable<&Image::FillCenter, &Image::SetFillCenter>("fillCenter")
        .Variable<&Image::PreserveAspect, &Image::SetPreserveAspect>("preserveAspect")
        .Method<&Image::SetNativeSize>("SetNativeSize");
    state.Enum<Image::DrawMode>("ImageType");
    state.Enum<Image::FillMethod>("FillMethod");
}

void MeshEffectWrap::Register(State& state) {
    state.Class<MeshEffect, Component>("MeshEffect").Variable<&MeshEffect::GetGraphic>("graphic");
}

void RawImageWrap::Register(State& state) {
    state.Class<RawImage, MaskableGraphic>("RawImage")
        .Variable<&RawImage::MainTexture, &RawImage::SetTexture>("texture")
        .Variable<&RawImage::UvRect, &RawImage::SetUvRect>("uvRect")
        .Method<&RawImage::SetNativeSize>("SetNativeSize");
}

void SelectableWrap::Register(State& state) {
    state.Class<Selectable, Component>("Selectable")
        .Variable<&Selectable::Interactable, &Selectable::SetInteractable>("interactable")
        .Method<&Selectable::Select>("Select");
}

void ToggleWrap::Register(State& state) {
    state.Class<Toggle, Selectable>("Toggle")
        .Variable<&Toggle::IsOn, &Toggle::SetIsOn>("isOn")
        .Method<&Toggle::SetIsOnSilently>("SetIsOnWithoutNotify")
        .Describe({"on"})
        .Method<&Toggle::SetGroup>("SetGroup")
        .Describe({"group"});
}

void ToggleGroupWrap::Register(State& state) {
    state.Class<ToggleGroup, Component>("ToggleGroup")
        .Variable<&ToggleGroup::allowSwitchOff>("allowSwitchOff")
        .Method<&ToggleGroup::SetAllTogglesOff>("SetAllTogglesOff")
        .Method("AnyTogglesOn",
                [](const ToggleGroup& self) { return static_cast<bool>(self.ActiveToggle()); });
}

void SliderWrap::Register(State& state) {
    state.Class<Slider, Selectable>("Slider")
        .Variable<&Slider::GetValue, &Slider::SetValue>("value")
        .Variable<&Slider::MinValue, &Slider::SetMinValue>("minValue")
        .Variable<&Slider::MaxValue, &Slider::SetMaxValue>("maxValue")
        .Variable<&Slider::WholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers")
        .Variable<&Slider::NormalizedValue, &Slider::SetNormalizedValue>("normalizedValue");
}

void ScrollbarWrap::Register(State& state) {
    state.Class<Scrollbar, Selectable>("Scrollbar")
        .Variable<&Scrollbar::GetValue, &Scrollbar::SetValue>("value")
        .Variable<&Scrollbar::Size, &Scrollbar::SetSize>("size");
}

void InputFieldWrap::Register(State& state) {
    state.Class<InputField, Selectable>("InputField")
        .Variable<&InputField::GetText, &InputField::SetText>("text")
        .Variable<&InputField::characterLimit>("characterLimit")
        .Variable<&InputField::readOnly>("readOnly")
        .Variable<&InputField::onValidateInput>("onValidateInput")
        .Variable<&InputField::IsFocused>("isFocused")
        .Method<&InputField::Focus>("ActivateInputField")
        .Method<&InputField::Unfocus>("DeactivateInputField");
}

void DropdownWrap::Register(State& state) {
    state.Class<Dropdown, Selectable>("Dropdown")
        .Variable<&Dropdown::GetValue, &Dropdown::SetValue>("value")
        .Method<&Dropdown::SetOptions>("SetOptions")
        .Describe({"options"})
        .Method<&Dropdown::AddOptions>("AddOptions")
        .Describe({"options"})
        .Method<&Dropdown::ClearOptions>("ClearOptions")
        .Method<&Dropdown::Show>("Show")
        .Method<&Dropdown::Hide>("Hide");
}

void ScrollRectWrap::Register(State& state) {
    state.Class<ScrollRect, Component>("ScrollRect")
        .Variable<&ScrollRect::content>("content")
        .Variable<&ScrollRect::horizontal>("horizontal")
        .Variable<&ScrollRect::vertical>("vertical")
        .Variable<&ScrollRect::inertia>("inertia")
        .Variable<&ScrollRect::decelerationRate>("decelerationRate")
        .Variable<&ScrollRect::velocity>("velocity")
        .Variable<&ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition>("normalizedPosition")
        .Method<&ScrollRect::StopMovement>("StopMovement");
}

void GraphicRaycasterWrap::Register(State& state) {
    state.Class<GraphicRaycaster, Component>("GraphicRaycaster");
}

}  // namespace zorb
