/*
 * Turns the timeline's calls on a clip into calls on DirectorGUI, with the clip itself as the
 * owner. Entering shows what Overlay() returns, each update sets only the strength, and leaving
 * hides it unless Stays() holds. Overlays start with alpha 0, so nothing is visible until the
 * first OnUpdate.
 */
#include "story/gui/RenderingClips.h"

namespace zorb::StoryEditor {

void OverlayClip::Describe(Type<OverlayClip>& type) {
    type.Attribute("Menu", "Rendering").Field("color", &OverlayClip::color);
}

void OverlayClip::OnUpdate(float time) {
    // A staying overlay is held at full strength once the blend-in is over: with a blend-in of
    // 0.5, that is from time 0.5 on. Before that, and for the other clips, the clip's weight
    // decides.
    const float weight = Stays() && time >= blendIn() ? 1 : GetClipWeight(time);
    DirectorGUI::SetAlpha(*this, weight);
}

void OverlayClip::OnExit() {
    // An overlay that stays keeps its last strength until the clip is played backwards past its
    // start or destroyed; both hide it.
    if (!Stays()) DirectorGUI::Hide(*this);
}

ScreenFader::ScreenFader() {
    color = {0, 0, 0, 1};
    setBlendIn(0.5f);
}

void ScreenFader::Describe(Type<ScreenFader>&) {}

ScreenOverlay ScreenFader::Overlay() const {
    return {.kind = ScreenOverlay::Kind::Fade, .color = color, .alpha = 0};
}

void Captions::Describe(Type<Captions>& type) {
    type.Field("text", &Captions::text).Field("fontSize", &Captions::fontSize);
}

ScreenOverlay Captions::Overlay() const {
    // Position and size are left at their defaults because Place does not read them for captions.
    return {
        .kind = ScreenOverlay::Kind::Caption, .text = text, .color = color, .fontSize = fontSize, .alpha = 0};
}

void OverlayText::Describe(Type<OverlayText>& type) {
    type.Field("text", &OverlayText::text)
        .Field("fontSize", &OverlayText::fontSize)
        .Field("position", &OverlayText::position)
        .Field("size", &OverlayText::size);
}

ScreenOverlay OverlayText::Overlay() const {
    return {.kind = ScreenOverlay::Kind::Text,
            .text = text,
            .color = color,
            .fontSize = fontSize,
            .position = position,
            .size = size,
            .alpha = 0};
}

void OverlayTexture::Describe(Type<OverlayTexture>& type) {
    type.Field("texture", &OverlayTexture::texture)
        .Field("position", &OverlayTexture::position)
        .Field("size", &OverlayTexture::size);
}

ScreenOverlay OverlayTexture::Overlay() const {
    return {.kind = ScreenOverlay::Kind::Texture,
            .texture = texture,
            .color = color,
            .position = position,
            .size = size,
            .alpha = 0};
}

}  // namespace zorb::StoryEditor
