#pragma once

#include "engine/tween/Tweens.h"
#include "engine/widgets/events/WidgetEvent.h"

namespace zorb {

/// Ready-made tweens that designers put on an object and the scripts start one by one, by group or all at
/// once. Many kinds first put the target at a start value and then tween it back to where it was.
class VeltraComponent : public Component {
public:
    enum class VeTweenType { UIMove = 0, Move = 1, Alpha = 2, Scale = 3, Rotate = 4, Color = 5 };
    enum class VeCoordMode {
        World = 0,
        Local = 1,
        WorldAppend = 2,
        LocalAppend = 3,
        LocalFromTo = 4,
        WorldFromTo = 5
    };
    enum class VeVector3Mode { X = 0, Y = 1, Z = 2, XYZ = 3 };
    enum class VeAlphaMode {
        alpha_RectTransform = 0,
        alpha_SceneObject = 1,
        alphaVertex_SceneObject = 2,
        alphaCanvas_CanvasGroup = 3,
        alphaText_RectTransform = 4
    };
    enum class VeScaleMode { scale_RectTransform = 0, scale_SceneObject = 1 };
    enum class VeRotateMode { rotate_RectTransform = 0, rotate_SceneObject = 1, rotateLocal_SceneObject = 2 };
    enum class VeColorMode { color_SceneObject = 0, color_RectTransform = 1, colorText_RectTransform = 2 };

    /// One tween of the list. Times are seconds.
    class VeltraItem : public Object {
    public:
        int _nGroup = 0;
        Ref<SceneObject> _gameobject;  ///< The target.
        Ease _animType = Ease::Linear;
        float _fTime = 0.2f;
        float _fDelay = 0;
        float _fInterval = 0;
        bool _bMoveOnTweening = false;  ///< Whether it may start again while its last tween runs.
        Ref<Tween> _veDescr;            ///< The last tween started for it.
        VeTweenType _veType = VeTweenType::UIMove;
        VeVector3Mode _vtMode = VeVector3Mode::XYZ;
        Vector3 _vtFromValue;
        Vector3 _vtToValue;
        Vector3 _vtValue;
        zorb::Color _clrFromValue = zorb::Color::white;
        zorb::Color _clrValue = zorb::Color::white;
        float _fFromValue = 0;
        float _fValue = 0;
        VeCoordMode _mode_move = VeCoordMode::LocalFromTo;
        VeAlphaMode _mode_alpha = VeAlphaMode::alphaCanvas_CanvasGroup;
        VeScaleMode _mode_scale = VeScaleMode::scale_SceneObject;
        VeRotateMode _mode_rotate = VeRotateMode::rotateLocal_SceneObject;
        VeColorMode _mode_color = VeColorMode::color_SceneObject;

        static void Describe(Type<VeltraItem>& type);
    };

    /// What `RunTween` started.
    class VeDescrInfo : public Object {
    public:
        Ref<Tween> _veDescr;
        Ref<VeltraItem> item;
        float totalTime = 0;  ///< Duration and delay.
    };

    using VeRavelEvent = WidgetEvent<Ref<VeltraItem>>;

    bool isAutoVeltra = true;
    std::vector<Ref<VeltraItem>> _lstItems;
    Ref<VeRavelEvent> _OnStart = New<VeRavelEvent>();
    Ref<VeRavelEvent> _OnComplete = New<VeRavelEvent>();  ///< When the longest tween of a run of all ends.

    static void Describe(Type<VeltraComponent>& type);

    /// The object's component, added when missing.
    static Ref<VeltraComponent> Get(SceneObject& object);

    /// None when the item cannot start.
    Ref<VeDescrInfo> RunTween(int n);
    void RunGroup(int group);
    void RunAllTween();
    /// After one frame in which the object is squashed to nothing.
    void DelayRunAllTween();
    bool IsTweening(int n) const;
    bool IsTweening() const;
    bool IsGroupTweening(int group) const;
    void CancelTween(int n, bool callOnComplete);
    void CancelAllTween(bool callOnComplete);
    void AddTweenItem(const Ref<VeltraItem>& item) { _lstItems.push_back(item); }
    int GetCount() const { return static_cast<int>(_lstItems.size()); }
    void ClearTweenList() { _lstItems.clear(); }
    Ref<Tween> UseRotate(VeltraItem& item);

    /// The creation step: readies the tweens and remembers the resting scale.
    void Setup();
    /// The disable step: puts the resting scale back.
    void RestoreScale();

    void OnCreated() override { Setup(); }
    void OnDisabled() override { RestoreScale(); }
    void OnDestroyed() override;

private:
    bool Has(int n) const { return n >= 0 && n < GetCount() && _lstItems[n]; }
    void RunAll();
    Task RunAllAfterAFrame();
    Ref<Tween> UseUIMove(VeltraItem& item);
    Ref<Tween> UseMove(VeltraItem& item);
    Ref<Tween> UseAlpha(VeltraItem& item);
    Ref<Tween> UseScale(VeltraItem& item);
    Ref<Tween> UseColor(VeltraItem& item);

    Vector3 _Scale;
};

}  // namespace zorb
