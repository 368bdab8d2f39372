#include "ui/text/LinkText.h"

#include "engine/base/PerRun.h"
#include "engine/widgets/canvas/RectTransformUtility.h"
#include "ui/input/LuaUIEventListener.h"
#include "ui/text/GlyphWalk.h"

namespace zorb {
namespace {

/// Sets the dash whose texture the underlines take, apart from the texts' own generator.
PerRun<TextGenerator> dashGenerator;

}  // namespace

void LinkText::Describe(Type<LinkText>& type) {
    type.Field("onHrefClick", &LinkText::m_OnHrefClick);
}

void LinkText::SetOnHrefClick(SceneObject& go, const LuaFunction& func) {
    LuaUIEventListener::AddRavelEvent(go, func, *m_OnHrefClick);
}

std::string LinkText::LinkAt(const Vector2& localPoint) const {
    for (const TextRegion& link : mHrefInfos) {
        for (const Rect& box : link.boxes) {
            if (box.Contains(localPoint)) return link.name;
        }
    }
    return "";
}

void LinkText::OnPointerClick(PointerEvent& event) {
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenToLocalPoint(GetRectTransform(), event.position, event.pressCamera);
    // A point that cannot reach the text's plane (seen edge on) hits no link, but the click still counts:
    // it reports the empty name at the text's origin.
    const Vector3 world = GetTransform().TransformPoint(Vector3(local.value_or(Vector2()), 0));
    m_OnHrefClick->Raise(local ? LinkAt(*local) : "", world);
}

void LinkText::OnDestroyed() {
    Text::OnDestroyed();
    if (m_OnHrefClick) m_OnHrefClick->RemoveAllListeners();
    m_OnHrefClick = nullptr;
}

void LinkText::Underline(VertexBuilder& mesh, std::span<TextRegion> regions,
                         std::span<TextRegion> more) const {
    // Boxes come from the glyphs alone, before any band is added.
    for (TextRegion& region : regions) GlyphWalk::MeasureBoxes(region, mesh.Vertices());
    for (TextRegion& region : more) GlyphWalk::MeasureBoxes(region, mesh.Vertices());
    const std::span<const WidgetVertex> dash =
        dashGenerator->Populate("\u2014", SettingsFor(GetRectTransform().GetRect().Size()));
    // A font without the dash still underlines, with whatever its missing-glyph quad shows.
    if (dash.size() < 4) return;
    GlyphWalk::AddUnderlines(mesh, regions, dash.first<4>(), static_cast<float>(FontSize()));
    GlyphWalk::AddUnderlines(mesh, more, dash.first<4>(), static_cast<float>(FontSize()));
}

}  // namespace zorb
