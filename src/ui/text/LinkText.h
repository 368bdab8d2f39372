#pragma once

#include "engine/widgets/events/EventHandlers.h"
#include "engine/widgets/events/WidgetEvent.h"
#include "engine/widgets/text/Text.h"
#include "script/LuaFunction.h"
#include "ui/text/TextTags.h"

namespace zorb {

/// A text whose `<url=name>text</url>` links are drawn underlined and report their name when clicked, with
/// the clicked point in world space; a click beside every link reports the empty name. The regions are those
/// of the last mesh build.
class LinkText : public Text, public PointerClickHandler, public PointerDownHandler {
public:
    using HrefClickEvent = WidgetEvent<std::string, Vector3>;

    Ref<HrefClickEvent> m_OnHrefClick = New<HrefClickEvent>();

    static void Describe(Type<LinkText>& type);

    /// Binds the script function to the link-click event through the object's value-event holder.
    void SetOnHrefClick(SceneObject& go, const LuaFunction& func);

    /// Makes the text the press target, so that it gets the click.
    void OnPointerDown(PointerEvent&) override {}
    void OnPointerClick(PointerEvent& event) override;

    /// The name of the link at a point of the text's local space, or the empty text.
    std::string LinkAt(const Vector2& localPoint) const;

    const std::vector<TextRegion>& Links() const { return mHrefInfos; }

    void OnDestroyed() override;

protected:
    /// Measures the regions' boxes in the finished mesh and underlines them.
    void Underline(VertexBuilder& mesh, std::span<TextRegion> regions, std::span<TextRegion> more = {}) const;

    std::vector<TextRegion> mHrefInfos;
};

}  // namespace zorb
