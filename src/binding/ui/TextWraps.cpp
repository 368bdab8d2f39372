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
        .Method<&G::SetTopColor>("SetTopColor")
        .Method<Overload<Mesh&>(&G::ModifyMesh)>("ModifyMesh")
        .Variable<&G::topColor>("topColor")
        .Variable<&G::bottomColor>("bottomColor");
}

void EmojiTextWrap::Register(State& state) {
    using E = EmojiText;
    state.Class<E, Text>("EmojiText")
        .Method<&E::ReplaceStr>("ReplaceStr")
        .Method<&E::ReplaceEmojiSizeStr>("ReplaceEmojiSizeStr")
        .Method<&E::SetOnHrefClick>("SetOnHrefClick")
        .Method<&E::OnPointerClick>("OnPointerClick")
        .Method<&E::OnPointerDown>("OnPointerDown")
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
        .Method<&R::OnPointerClick>("OnPointerClick")
        .Method<&R::OnPointerDown>("OnPointerDown")
        .Variable("preferredHeight", [](const R& self) { return self.PreferredHeight(); })
        .Variable("preferredWidth", [](const R& self) { return self.PreferredWidth(); });
}

}  // namespace zorb
