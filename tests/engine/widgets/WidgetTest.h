#pragma once

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/widgets/WidgetTypes.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/visuals/Image.h"
#include "support/EngineTest.h"

namespace zorb {

/// An overlay canvas over a 640 by 360 screen, in screen pixels, that pointers reach.
class WidgetTest : public EngineTest {
protected:
    static constexpr int width = 640, height = 360;

    WidgetTest() {
        RegisterGraphicsTypes();
        RegisterWidgetTypes();
        Screen::SetResolution(width, height);
        Spawn<Camera>()->GetSceneObject().tag = "MainCamera";
        canvas->GetSceneObject().AddComponent<GraphicRaycaster>();
    }

    /// A widget placed by its lower left corner and size, in pixels from the lower left of its parent.
    template <class T>
    Ref<T> Add(const Rect& area, const Ref<Transform>& parent = nullptr) {
        const Ref<T> widget = Spawn<T>(parent ? parent : Ref<Transform>(&canvas->GetTransform()));
        Place(widget->GetRectTransform(), area);
        return widget;
    }

    static void Place(RectTransform& place, const Rect& area) {
        place.SetAnchorMin({0, 0});
        place.SetAnchorMax({0, 0});
        place.SetPivot({0, 0});
        place.SetSizeDelta(area.Size());
        place.SetAnchoredPosition(area.Min());
    }

    /// A press at one point, moves to the next ones a frame each, and a release at the last.
    void Drag(std::initializer_list<Vector2> points) {
        Input::InjectMouseMove(*points.begin());
        Step();
        Input::InjectMouseButton(0, true);
        Step();
        for (const Vector2& point : points) {
            Input::InjectMouseMove(point);
            Step();
        }
        Input::InjectMouseButton(0, false);
        Step();
    }

    void Click(Vector2 point) {
        Input::InjectClick(point);
        Step(2);
    }

    Ref<Canvas> canvas = Spawn<Canvas>();
};

}  // namespace zorb
