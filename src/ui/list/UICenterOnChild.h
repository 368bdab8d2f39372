#pragma once

#include "engine/widgets/controls/ScrollRect.h"
#include "script/LuaFunction.h"

namespace zorb {

/// Brings a scroll view to rest with one child in the middle of the view once a drag ends. It keeps the snap
/// positions of the content along the scroll axis, worked out at start and by `ReSet`, glides the content to
/// the nearest one and reports the child (or, over a recycling list, its index) and the scroll position.
class UICenterOnChild : public Component, public EndDragHandler, public DragHandler {
public:
    enum class AxisType { Vertical = 0, Horizontal = 1 };
    using OnCenterHandler = Action<Ref<SceneObject>>;

    AxisType m_AxisType = AxisType::Vertical;
    float centerSpeed = 40;    ///< Share of the way per second.
    OnCenterHandler onCenter;  ///< With the centred child, unless the content is a recycling list.
    LuaFunction OnCenter;      ///< With the child, or over a recycling list with its index.
    LuaFunction OnScrollFinish;
    LuaFunction OnScroll;  ///< With the content's position on the axis.
    Ref<ScrollRect> _scrollView;
    Ref<Transform> _container;

    static void Describe(Type<UICenterOnChild>& type);

    void SetOnCenter(const LuaFunction& function) { OnCenter = function; }
    void SetOnScrollFinish(const LuaFunction& function) { OnScrollFinish = function; }
    void SetOnScroll(const LuaFunction& function) { OnScroll = function; }

    /// Works the snap positions out again.
    void ReSet();
    /// Glides to that snap position; ignored outside the list.
    void SetLocateAtIndex(int index);
    std::vector<float>& GetChildrenPosList() { return _childrenPos; }
    bool IsCentering() const { return _centering; }
    float TargetPosition() const { return _targetPos; }

    void OnEndDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnStarted() override { ReSet(); }
    void OnFrame() override;
    void OnDestroyed() override;

private:
    int Axis() const { return m_AxisType == AxisType::Horizontal ? 0 : 1; }
    float ContentPosition() const;
    void ReportCentre(int index);

    std::vector<float> _childrenPos;
    float _targetPos = 0;
    bool _centering = false;
};

}  // namespace zorb
