#include "binding/Wrappers.h"
#include "engine/graphics/Mesh.h"
#include "ui/effects/MeshEffects.h"
#include "ui/text/EmojiText.h"
#include "ui/text/RichText.h"

namespace zorb {

void UITextGradientWrap::Register(State& state) {
    using G = UITextGradient;
    state.Class<G, MeshEffect>("UITextGradient")
        .Method<&G::SetBottomColor>("SetBottomColor")
        .Describe({"color"})
        .Method<&G::SetTopColor>("SetTopColor")
        .Describe({"color"})
        .Method<Overload<Mesh&>(&G::ModifyMesh)>("ModifyMesh")
        .Describe({"mesh"})
        .Variable<&G::topColor>("topColor")
        .Variable<&G::bottomColor>("bottomColor");
}

void EmojiTextWrap::Register(State& state) {
    using E = EmojiText;
    state.Class<E, Text>("EmojiText")
        .Method<&E::ReplaceStr>("ReplaceStr")
        .Describe({"match"})
        .Method<&E::ReplaceEmojiSizeStr>("ReplaceEmojiSizeStr")
        .Describe({"match"})
        .Method<&E::SetOnHrefClick>("SetOnHrefClick")
        .Describe({"go", "func"})
        .Method<&E::OnPointerClick>("OnPointerClick")
        .Describe({"event"})
        .Method<&E::OnPointerDown>("OnPointerDown")
        .Describe({"event"})
        .Variable<&E::emojiInfoLoader>("emojiInfoLoader")
        .Variable<&E::underLine>("UnderLine")
        .Variable<&E::GetText, &E::SetText>("text")
        .Variable<&E::m_OnHrefClick>("onHrefClick")
        .Variable("preferredHeight", [](const E& self) { return self.PreferredHeight(); })
        .Variable("preferredWidth", [](const E& self) { return self.PreferredWidth(); });
}

void RichTextWrap::Register(State& state) {
    using R = RichText;
    state.Class<R, Text>("RichText")
        .Method<&R::SetOnHrefClick>("SetOnHrefClick")
        .Describe({"go", "func"})
        .Method<&R::OnPointerClick>("OnPointerClick")
        .Describe({"event"})
        .Method<&R::OnPointerDown>("OnPointerDown")
        .Describe({"event"})
        .Variable("preferredHeight", [](const R& self) { return self.PreferredHeight(); })
        .Variable("preferredWidth", [](const R& self) { return self.PreferredWidth(); });
}

}  // namespace zorb
