#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/PlayableGraph.h"
#include "script/LuaFunction.h"
#include "world/character/OstrelAnimationPlayable.h"

namespace zorb {

/// A layer of the layered animation component: a named playable that owns the layer's clip states.
struct LayerState {
    std::string name;
    Ref<ScriptPlayable> playable;
    int index = 0;

    OstrelAnimationPlayable& Layer() const { return playable->GetBehaviour<OstrelAnimationPlayable>(); }
};

/// Stacks the layers in a layer mixer whose output drives the animator.
class LayerStateManager {
public:
    LayerStateManager(const Ref<PlayableGraph>& graph, const Ref<AnimationLayerMixerPlayable>& mixer,
                      const Ref<Animator>& animator);

    void AddLayerState(LayerState layerState);
    /// None past the layers.
    LayerState* GetLayerState(int index);
    /// None, with a logged error, when no layer has the name.
    LayerState* GetLayerState(const std::string& name);
    int Count() const { return static_cast<int>(m_LayerStates.size()); }
    const Ref<AnimationLayerMixerPlayable>& Mixer() const { return mixer_; }

    bool Play(int layerIndex, const std::string& name);
    bool AddClip(int layerIndex, const Ref<AnimationClip>& clip, const std::string& name);

private:
    std::vector<LayerState> m_LayerStates;
    Ref<PlayableGraph> graph_;
    Ref<AnimationLayerMixerPlayable> mixer_;
};

/// Plays a character's clips by state name on several layers, without a state machine: play, cross-fade,
/// blend and queue, each layer over the ones below on what its mask admits. Clips the character lacks are
/// fetched on demand through a script function. The scripts reach it as `OstrelAnimation`.
class OstrelAnimation : public Component {
public:
    static constexpr std::string_view kDefaultStateName = "Default";

    struct EditorState {
        Ref<AnimationClip> clip;
        std::string name;
        bool defaultState = false;

        static void Describe(Type<EditorState>& type);
    };

    struct EditorStateManager {
        std::optional<std::vector<std::optional<EditorState>>> states;

        static void Describe(Type<EditorStateManager>& type);
    };

    /// The scripts' view of one state. Its members throw once the state is gone.
    class State : public Object {
    public:
        explicit State(OstrelAnimationPlayable::IState state) : state_(std::move(state)) {}
        static void Describe(Type<State>& type);

        OstrelAnimationPlayable::IState& Get() { return state_; }
        bool enabled() const { return state_.enabled(); }
        void set_enabled(bool on) { state_.set_enabled(on); }
        bool isValid() const { return state_.IsValid(); }
        float time() const { return state_.time(); }
        void set_time(float seconds) { state_.set_time(seconds); }
        float normalizedTime() const { return state_.normalizedTime(); }
        void set_normalizedTime(float value) { state_.set_normalizedTime(value); }
        float speed() const { return state_.speed(); }
        void set_speed(float value) { state_.set_speed(value); }
        std::string name() const { return state_.name(); }
        float weight() const { return state_.weight(); }
        void set_weight(float value) { state_.set_weight(value); }
        float length() const { return state_.length(); }
        Ref<AnimationClip> clip() const { return state_.clip(); }
        WrapMode wrapMode() const { return state_.wrapMode(); }
        void set_wrapMode(WrapMode mode);

    private:
        OstrelAnimationPlayable::IState state_;
    };

    Ref<AnimationClip> m_Clip;  ///< Played as "Default" on layer 0.
    bool m_PlayAutomatically = true;
    bool m_AnimatePhysics = false;
    AnimatorCullingMode m_CullingMode = AnimatorCullingMode::CullUpdateTransforms;
    WrapMode m_WrapMode = WrapMode::Default;
    float m_Speed = 1;
    int m_Layers = 1;
    /// The most layers a component builds, whatever it is given.
    static constexpr int maxLayers = 32;
    std::vector<Ref<AvatarMask>> m_AvatarMask{nullptr};
    std::vector<EditorStateManager> m_StatesList;
    std::string m_clipABName;
    bool m_Initialized = false;
    bool m_IsPlaying = false;

    /// The clip fetcher the scripts install, shared by every instance: (bundle name, state name) → clip.
    static LuaFunction& GetClipFunc();

    OstrelAnimation();
    ~OstrelAnimation() override;

    static void Describe(Type<OstrelAnimation>& type);

    bool Play(int layerIndex = 0);
    bool Play(const std::string& stateName, int layerIndex = 0, float normalizedTime = 0);
    void CrossFade(const std::string& stateName, float fadeLength, int layerIndex = 0);
    void CrossFadeQueued(int layerIndex, const std::string& stateName, float fadeLength, QueueMode queueMode);
    void PlayQueued(const std::string& stateName, QueueMode queueMode, int layerIndex = 0);
    void Blend(int layerIndex, const std::string& stateName, float targetWeight, float fadeLength);
    void Stop();
    void Stop(int layerIndex, const std::string& stateName);
    void Rewind(int layerIndex = 0);
    void Rewind(const std::string& stateName, int layerIndex = 0);
    void Sample();
    bool IsPlaying(int layerIndex, const std::string& stateName);
    bool isPlaying();
    int GetClipCount(int layerIndex);
    void AddClip(const Ref<AnimationClip>& clip, const std::string& newName, int layerIndex = 0);
    void AddState(int layerIndex, const Ref<AnimationClip>& clip, const std::string& name);
    void RemoveState(int layerIndex, const std::string& name);
    void RemoveClip(const Ref<AnimationClip>& clip, int layerIndex = 0);
    bool CheckAndAddClip(int layerIndex, const std::string& stateName);
    bool IsStateExist(const std::string& stateName, int layerIndex = 0);
    Ref<State> GetState(const std::string& stateName, int layerIndex = 0);
    std::vector<Ref<State>> GetStates(int layerIndex);
    /// Indexing the component by a state's name: that state of layer 0.
    Ref<State> GetItem(const std::string& stateName) { return GetState(stateName, 0); }
    void SetLayerWeight(int layerIndex, float weight);
    void AddClipsInEditor(const std::vector<Ref<AnimationClip>>& clips, int layerIndex,
                          const Ref<AvatarMask>& mask);
    void UpdateEditorStates(std::optional<std::vector<std::optional<EditorState>>>& states);
    void GetAnimationClips(std::vector<Ref<AnimationClip>>& results) const;

    Ref<Animator> animator();
    Vector3 deltaPosition();
    Quaternion deltaRotation();
    bool animatePhysics() const { return m_AnimatePhysics; }
    void set_animatePhysics(bool value);
    AnimatorCullingMode cullingMode() const { return m_CullingMode; }
    void set_cullingMode(AnimatorCullingMode mode);
    float speed() const { return m_Speed; }
    void set_speed(float value);
    Ref<AnimationClip> clip() const { return m_Clip; }
    void set_clip(const Ref<AnimationClip>& clip);

    /// The graph, for whoever wants to look into it.
    const Ref<PlayableGraph>& Graph() const { return graph_; }

    /// After its settings were edited while the engine does not play: clears a legacy default clip,
    /// normalises the start-up lists and copies the modes to the animator again.
    void OnValidate();

    void OnCreated() override { Initialize(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Initialize();
    void InitializeAnimationLayer();
    void ResizeMasks();
    OstrelAnimationPlayable& LayerAt(int layerIndex);
    void StartGraph();
    void RebuildStates(int layerIndex);
    static void RequireNotLegacy(const Ref<AnimationClip>& clip);

    Ref<PlayableGraph> graph_;
    Ref<Animator> m_Animator;
    std::unique_ptr<LayerStateManager> m_LayerStateManager;
};

}  // namespace zorb
