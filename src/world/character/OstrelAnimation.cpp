/*
 * Plays animation clips by state name on stacked layers of a playable graph that drives an
 * Animator. Initialize builds the animator, graph, mixer and layers once and fills them from
 * m_StatesList; later calls reach a layer through LayerAt, which throws when it does not exist.
 * Play by name, cross-fade and the queued calls first make sure the state exists, fetching its
 * clip through the shared script function if needed. Adding or removing a state on a live layer
 * rewrites that layer's entry in m_StatesList. Disabling stops the graph but keeps it for the next
 * enable; destroying releases it.
 */
#include "world/character/OstrelAnimation.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

LayerStateManager::LayerStateManager(const Ref<PlayableGraph>& graph,
                                     const Ref<AnimationLayerMixerPlayable>& mixer,
                                     const Ref<Animator>& animator)
    : graph_(graph), mixer_(mixer) {
    // The output reads from the mixer rather than from a layer, so layers connected later reach
    // the animator without touching the output again.
    graph->CreateAnimationOutput("OstrelAnimation", animator)->SetSourcePlayable(mixer);
    graph->Play();
}

void LayerStateManager::AddLayerState(LayerState layerState) {
    for (const LayerState& existing : m_LayerStates) {
        if (existing.name == layerState.name) Log::Error("图层名称不可重复!");
    }
    // The count before the push becomes the index, so a layer's index is both its place in
    // m_LayerStates and its mixer input. The third layer gets index 2; the count is then 3, and
    // the mixer is widened to 3 inputs before input 2 is connected.
    layerState.index = Count();
    m_LayerStates.push_back(layerState);
    if (mixer_->GetInputCount() != Count()) mixer_->SetInputCount(Count());
    mixer_->ConnectInput(layerState.index, layerState.playable, 1);
}

// The pointer leads into the vector, so a later AddLayerState may invalidate it; fetch it again
// rather than keep it.
LayerState* LayerStateManager::GetLayerState(int index) {
    return index >= 0 && index < Count() ? &m_LayerStates[index] : nullptr;
}

LayerState* LayerStateManager::GetLayerState(const std::string& name) {
    for (LayerState& layer : m_LayerStates) {
        if (layer.name == name) return &layer;
    }
    Log::Error("没有找到动画图层{}", name);
    return nullptr;
}

// A bad layer index gives false here, while OstrelAnimation::LayerAt throws for it.
bool LayerStateManager::Play(int layerIndex, const std::string& name) {
    LayerState* layer = GetLayerState(layerIndex);
    return layer && layer->Layer().Play(name);
}

bool LayerStateManager::AddClip(int layerIndex, const Ref<AnimationClip>& clip, const std::string& name) {
    LayerState* layer = GetLayerState(layerIndex);
    return layer && layer->Layer().AddClip(clip, name);
}

void OstrelAnimation::EditorState::Describe(Type<EditorState>& type) {
    type.Field("clip", &EditorState::clip)
        .Field("name", &EditorState::name)
        .Field("defaultState", &EditorState::defaultState);
}

void OstrelAnimation::EditorStateManager::Describe(Type<EditorStateManager>& type) {
    type.Field("states", &EditorStateManager::states);
}

void OstrelAnimation::State::Describe(Type<State>& type) {
    using S = State;
    type.Property("enabled", &S::enabled, &S::set_enabled)
        .Property("isValid", &S::isValid)
        .Property("time", &S::time, &S::set_time)
        .Property("normalizedTime", &S::normalizedTime, &S::set_normalizedTime)
        .Property("speed", &S::speed, &S::set_speed)
        .Property("name", &S::name)
        .Property("weight", &S::weight, &S::set_weight)
        .Property("length", &S::length)
        .Property("clip", &S::clip)
        .Property("wrapMode", &S::wrapMode, &S::set_wrapMode);
}

void OstrelAnimation::State::set_wrapMode(WrapMode) {
    Log::Error("Not Implemented");
}

namespace {
PerRun<LuaFunction> clipFetcher;
}

LuaFunction& OstrelAnimation::GetClipFunc() {
    return *clipFetcher;
}

OstrelAnimation::OstrelAnimation() = default;
OstrelAnimation::~OstrelAnimation() = default;

void OstrelAnimation::Describe(Type<OstrelAnimation>& type) {
    using O = OstrelAnimation;
    type.Field("m_Clip", &O::m_Clip)
        .Field("m_PlayAutomatically", &O::m_PlayAutomatically)
        .Field("m_AnimatePhysics", &O::m_AnimatePhysics)
        .Field("m_CullingMode", &O::m_CullingMode)
        .Field("m_WrapMode", &O::m_WrapMode)
        .Field("m_Speed", &O::m_Speed)
        .Field("m_Layers", &O::m_Layers)
        .Field("m_AvatarMask", &O::m_AvatarMask)
        .Field("m_StatesList", &O::m_StatesList)
        .Field("m_clipABName", &O::m_clipABName);
}

// A null clip passes, which lets set_clip(nullptr) clear the default clip.
void OstrelAnimation::RequireNotLegacy(const Ref<AnimationClip>& clip) {
    if (clip && clip->legacy) {
        throw Error(
            ErrorKind::Argument,
            "Legacy clip {} cannot be used in this component. Set .legacy property to false before using "
            "this clip",
            clip->Name());
    }
}

void OstrelAnimation::Initialize() {
    // Both OnCreated and OnEnabled call this; the flag makes the later calls do nothing, so the
    // graph and layers are built once.
    if (m_Initialized) return;
    m_Animator = GetComponent<Animator>();
    if (!m_Animator) m_Animator = GetSceneObject().AddComponent<Animator>();
    m_Animator->updateMode =
        m_AnimatePhysics ? AnimatorUpdateMode::AnimatePhysics : AnimatorUpdateMode::Normal;
    m_Animator->cullingMode = m_CullingMode;
    graph_ = PlayableGraph::Create("Ostrel Animation");
    graph_->SetTimeUpdateMode(DirectorUpdateMode::GameTime);
    const auto mixer = graph_->Create<AnimationLayerMixerPlayable>(1);
    m_LayerStateManager = std::make_unique<LayerStateManager>(graph_, mixer, m_Animator);
    InitializeAnimationLayer();
    // Both bounds matter: when InitializeAnimationLayer refuses a layer count below 1, Count() is
    // 0 and m_StatesList may be empty.
    for (int i = 0; i < m_Layers && i < m_LayerStateManager->Count(); ++i) {
        auto& states = m_StatesList[i].states;
        // Only a list that was never set gets the placeholder; a list that is set but empty stays
        // empty. The placeholder has no clip, so the loop below adds nothing for it.
        if (!states) states = std::vector<std::optional<EditorState>>{EditorState{nullptr, "Default", true}};
        for (const auto& state : *states) {
            // Clips go straight to the layer manager instead of through AddState, because AddState
            // ends in RebuildStates, which would replace the very list this loop is walking.
            if (state && state->clip) m_LayerStateManager->AddClip(i, state->clip, state->name);
        }
    }
    if (LayerState* first = m_LayerStateManager->GetLayerState(0)) {
        // A start-up state already named "Default" on layer 0 wins; m_Clip fills that name only
        // when it is free.
        if (m_Clip && !first->Layer().GetState(std::string(kDefaultStateName))) {
            first->Layer().AddClip(m_Clip, std::string(kDefaultStateName));
            StartGraph();
        }
    }
    m_Initialized = true;
    // Without layers there is nothing to play; the failure to build them has been logged.
    if (m_LayerStateManager->Count() > 0) Play(0);
    StartGraph();
}

void OstrelAnimation::ResizeMasks() {
    // The clamp keeps resize from getting a negative or oversized count: -1 becomes 0 and 40
    // becomes 32. Masks within the new size are kept, and added slots are null, meaning no mask.
    const int layers = std::clamp(m_Layers, 0, maxLayers);
    if (static_cast<int>(m_AvatarMask.size()) != layers) m_AvatarMask.resize(layers);
}

void OstrelAnimation::InitializeAnimationLayer() {
    if (m_Layers < 1) {
        Log::Error("图层不能小于1");
        // Returning here leaves the manager with no layers, which is why Initialize and OnEnabled
        // check Count() before they call Play(0).
        return;
    }
    if (m_Layers > maxLayers) {
        Log::Error("{} asks for {} animation layers; it gets {}", GetSceneObject().Name(), m_Layers,
                   maxLayers);
        // The capped value is written back so that the list sizes and the later loops over
        // m_Layers agree with the layers really built.
        m_Layers = maxLayers;
    }
    ResizeMasks();
    // The masks and state lists get their final size before the loop, which indexes m_AvatarMask
    // without a check. Shrinking from three layers to two drops the third layer's start-up states.
    if (static_cast<int>(m_StatesList.size()) != m_Layers) m_StatesList.resize(m_Layers);
    for (int i = 0; i < m_Layers; ++i) {
        LayerState layer{fmt::format("layer{}", i),
                         ScriptPlayable::Create<OstrelAnimationPlayable>(*graph_, 1), 0};
        layer.playable->SetSpeed(m_Speed);
        // Clips read from a model name no wrap mode; the component's own is theirs.
        layer.Layer().m_DefaultWrapMode = m_WrapMode;
        m_LayerStateManager->AddLayerState(layer);
        // The mask is set after AddLayerState because only then does the mixer have an input i.
        if (m_AvatarMask[i]) m_LayerStateManager->Mixer()->SetLayerMaskFromAvatarMask(i, m_AvatarMask[i]);
    }
}

// The one gate to a layer for the public calls. It throws for a bad index and also while there is
// no manager, that is before Initialize and after OnDestroyed, so its callers need no check of
// their own.
OstrelAnimationPlayable& OstrelAnimation::LayerAt(int layerIndex) {
    LayerState* layer = m_LayerStateManager ? m_LayerStateManager->GetLayerState(layerIndex) : nullptr;
    if (!layer) throw Error(ErrorKind::OutOfRange, "There is no animation layer {}", layerIndex);
    return layer->Layer();
}

void OstrelAnimation::StartGraph() {
    if (!graph_ || !graph_->IsValid()) return;
    if (!graph_->IsPlaying()) graph_->Play();
    // This flag follows the graph, not the clips: it is true even if no state was started.
    // isPlaying() asks layer 0 instead.
    m_IsPlaying = true;
}

bool OstrelAnimation::Play(int layerIndex) {
    if (m_Animator) m_Animator->SetEnabled(true);
    StartGraph();
    // The animator and graph are already running at this point, so with automatic play off the
    // call still wakes them and only skips starting the default state.
    if (!m_PlayAutomatically) return false;
    // A layer without a default state says so in the log, as every play of a missing state does.
    return LayerAt(layerIndex).Play(std::string(kDefaultStateName), 0);
}

bool OstrelAnimation::Play(const std::string& stateName, int layerIndex, float normalizedTime) {
    if (m_Animator) m_Animator->SetEnabled(true);
    // The state is looked up, and fetched if absent, before the layer is told to play it; a state
    // that cannot be obtained returns false without asking the layer.
    if (!CheckAndAddClip(layerIndex, stateName)) return false;
    StartGraph();
    return LayerAt(layerIndex).Play(stateName, normalizedTime);
}

void OstrelAnimation::CrossFade(const std::string& stateName, float fadeLength, int layerIndex) {
    if (m_Animator) m_Animator->SetEnabled(true);
    if (!CheckAndAddClip(layerIndex, stateName)) return;
    StartGraph();
    LayerAt(layerIndex).Crossfade(stateName, fadeLength);
}

void OstrelAnimation::CrossFadeQueued(int layerIndex, const std::string& stateName, float fadeLength,
                                      QueueMode queueMode) {
    if (m_Animator) m_Animator->SetEnabled(true);
    if (!CheckAndAddClip(layerIndex, stateName)) return;
    StartGraph();
    LayerAt(layerIndex).CrossfadeQueued(stateName, fadeLength, queueMode);
}

void OstrelAnimation::PlayQueued(const std::string& stateName, QueueMode queueMode, int layerIndex) {
    if (m_Animator) m_Animator->SetEnabled(true);
    if (!CheckAndAddClip(layerIndex, stateName)) return;
    StartGraph();
    LayerAt(layerIndex).PlayQueued(stateName, queueMode);
}

// Unlike Play and CrossFade, this does not fetch a missing clip, so the state has to be on the
// layer beforehand.
void OstrelAnimation::Blend(int layerIndex, const std::string& stateName, float targetWeight,
                            float fadeLength) {
    if (m_Animator) m_Animator->SetEnabled(true);
    StartGraph();
    LayerAt(layerIndex).Blend(stateName, targetWeight, fadeLength);
}

void OstrelAnimation::Stop() {
    // Without this check LayerAt(0) would never be reached safely by intent alone; an unbuilt
    // component simply has nothing to stop.
    if (!m_LayerStateManager) return;
    for (int i = 0; i < m_LayerStateManager->Count(); ++i) LayerAt(i).StopAll();
}

void OstrelAnimation::Stop(int layerIndex, const std::string& stateName) {
    LayerAt(layerIndex).Stop(stateName);
}

void OstrelAnimation::Rewind(int layerIndex) {
    StartGraph();
    LayerAt(layerIndex).Rewind();
}

void OstrelAnimation::Rewind(const std::string& stateName, int layerIndex) {
    StartGraph();
    LayerAt(layerIndex).Rewind(stateName);
}

void OstrelAnimation::Sample() {
    // A step of zero applies the pose for the current times without advancing them.
    if (graph_ && graph_->IsValid()) graph_->Evaluate(0);
}

bool OstrelAnimation::IsPlaying(int layerIndex, const std::string& stateName) {
    return LayerAt(layerIndex).IsPlaying(stateName);
}

bool OstrelAnimation::isPlaying() {
    return LayerAt(0).IsPlaying();
}

int OstrelAnimation::GetClipCount(int layerIndex) {
    return LayerAt(layerIndex).GetClipCount();
}

void OstrelAnimation::AddClip(const Ref<AnimationClip>& clip, const std::string& newName, int layerIndex) {
    RequireNotLegacy(clip);
    AddState(layerIndex, clip, newName);
}

void OstrelAnimation::AddState(int layerIndex, const Ref<AnimationClip>& clip, const std::string& name) {
    RequireNotLegacy(clip);
    StartGraph();
    // The stored list is rebuilt only when the layer accepted the clip, so a refused add leaves it
    // as it was.
    if (LayerAt(layerIndex).AddClip(clip, name)) RebuildStates(layerIndex);
}

void OstrelAnimation::RemoveState(int layerIndex, const std::string& name) {
    if (LayerAt(layerIndex).RemoveClip(name)) RebuildStates(layerIndex);
}

void OstrelAnimation::RemoveClip(const Ref<AnimationClip>& clip, int layerIndex) {
    if (!clip) throw Error(ErrorKind::NullReference, "clip");
    if (LayerAt(layerIndex).RemoveClip(clip)) RebuildStates(layerIndex);
}

// Copies the layer's live states back into m_StatesList, replacing the old entries whole. Entries
// that were null or had no clip on the layer vanish, and defaultState is false in each rebuilt
// entry because only clip and name are filled.
void OstrelAnimation::RebuildStates(int layerIndex) {
    if (layerIndex >= static_cast<int>(m_StatesList.size())) m_StatesList.resize(layerIndex + 1);
    std::vector<std::optional<EditorState>> states;
    for (auto& state : LayerAt(layerIndex).GetStates())
        states.emplace_back(EditorState{state.clip(), state.name()});
    m_StatesList[layerIndex].states = std::move(states);
}

bool OstrelAnimation::CheckAndAddClip(int layerIndex, const std::string& stateName) {
    // An existing state returns at once, so the script function is called only for names the layer
    // lacks.
    if (LayerAt(layerIndex).GetState(stateName)) return true;
    const LuaFunction& fetch = GetClipFunc();
    if (!fetch) return false;
    const Ref<AnimationClip> clip = fetch.Call<Ref<AnimationClip>>(m_clipABName, stateName);
    if (!clip) return false;
    // The clip is stored under the requested name, not its own, so the next request for stateName
    // finds it and does not fetch again. A legacy clip from the fetcher throws here.
    AddClip(clip, stateName, layerIndex);
    return true;
}

bool OstrelAnimation::IsStateExist(const std::string& stateName, int layerIndex) {
    return LayerAt(layerIndex).GetState(stateName).has_value();
}

Ref<OstrelAnimation::State> OstrelAnimation::GetState(const std::string& stateName, int layerIndex) {
    auto state = LayerAt(layerIndex).GetState(stateName);
    // Each call wraps the state in a new object, so two lookups of the same name return different
    // references to one state.
    return state ? New<State>(*state) : nullptr;
}

std::vector<Ref<OstrelAnimation::State>> OstrelAnimation::GetStates(int layerIndex) {
    std::vector<Ref<State>> states;
    for (auto& state : LayerAt(layerIndex).GetStates()) states.push_back(New<State>(state));
    return states;
}

void OstrelAnimation::SetLayerWeight(int layerIndex, float weight) {
    // Called only for its check: it throws on a bad index before the mixer is given it.
    LayerAt(layerIndex);
    m_LayerStateManager->Mixer()->SetInputWeight(layerIndex, weight);
}

void OstrelAnimation::AddClipsInEditor(const std::vector<Ref<AnimationClip>>& clips, int layerIndex,
                                       const Ref<AvatarMask>& mask) {
    // The list is the start-up states of the layers there are; an index past them would only grow it.
    if (layerIndex < 0 || layerIndex >= std::min(m_Layers, maxLayers))
        throw Error(ErrorKind::OutOfRange, "There is no animation layer {}", layerIndex);
    // All clips are checked before anything is changed, so one legacy clip throws with the lists
    // and masks still intact. Null clips pass here and are skipped below.
    for (const Ref<AnimationClip>& clip : clips) RequireNotLegacy(clip);
    if (static_cast<int>(m_StatesList.size()) <= layerIndex) m_StatesList.resize(layerIndex + 1);
    ResizeMasks();
    if (layerIndex < static_cast<int>(m_AvatarMask.size())) m_AvatarMask[layerIndex] = mask;
    std::vector<std::optional<EditorState>> states;
    for (const Ref<AnimationClip>& clip : clips) {
        if (clip) states.emplace_back(EditorState{clip, clip->Name(), false});
    }
    // Only the stored list changes; layers already built keep their states, since Initialize is
    // what reads this list.
    m_StatesList[layerIndex].states = std::move(states);
}

void OstrelAnimation::UpdateEditorStates(std::optional<std::vector<std::optional<EditorState>>>& states) {
    // A missing or empty list becomes one null entry, which the next step turns into the default
    // state, so list[0] exists from here on.
    if (!states || states->empty()) states = std::vector<std::optional<EditorState>>(1);
    auto& list = *states;
    if (!list[0]) {
        Log::Info("Create default state if it's null");
        list[0] = EditorState{m_Clip, std::string(kDefaultStateName), true};
    }
    // Entry 0 must be the default state. A list holding only a "Walk" entry becomes "Default",
    // "Walk": the default is inserted in front and nothing is overwritten.
    if (!list[0]->defaultState || list[0]->name != kDefaultStateName) {
        list.insert(list.begin(), EditorState{m_Clip, std::string(kDefaultStateName), true});
    }
    // m_Clip is the source for the default state, so whatever clip entry 0 held is replaced, even
    // by null.
    list[0]->clip = m_Clip;
    for (size_t i = 1; i < list.size(); ++i) {
        if (!list[i]) list[i] = EditorState{};
        // Only an empty name is filled from the clip; a name that was typed in stays.
        if (list[i]->name.empty() && list[i]->clip) list[i]->name = list[i]->clip->Name();
        if (list[i]->clip && list[i]->clip->legacy) {
            Log::Error(
                "Animation clip {} in state {} is Legacy. Set clip.legacy to false, or reimport as Generic "
                "to "
                "use it with OstrelAnimationComponent",
                list[i]->clip->Name(), list[i]->name);
            // The entry and its name stay in the list without a clip, and Initialize skips such
            // entries.
            list[i]->clip = nullptr;
        }
    }
}

// Appends to results without clearing it, and a clip used by two states appears twice. It reads
// the stored lists, so m_Clip is included only if an entry holds it.
void OstrelAnimation::GetAnimationClips(std::vector<Ref<AnimationClip>>& results) const {
    for (const EditorStateManager& layer : m_StatesList) {
        if (!layer.states) continue;
        for (const auto& state : *layer.states) {
            if (state && state->clip) results.push_back(state->clip);
        }
    }
}

Ref<Animator> OstrelAnimation::animator() {
    // Looks the animator up on first use but, unlike Initialize, never adds one, so callers have
    // to handle null.
    if (!m_Animator) m_Animator = GetComponent<Animator>();
    return m_Animator;
}

Vector3 OstrelAnimation::deltaPosition() {
    const Ref<Animator> target = animator();
    return target ? target->DeltaPosition() : Vector3(0);
}

Quaternion OstrelAnimation::deltaRotation() {
    const Ref<Animator> target = animator();
    return target ? target->DeltaRotation() : Quaternion(1, 0, 0, 0);
}

void OstrelAnimation::set_animatePhysics(bool value) {
    m_AnimatePhysics = value;
    // The call also fills m_Animator, which the next line uses. With no animator yet, the stored
    // flag is applied later by Initialize.
    if (animator())
        m_Animator->updateMode = value ? AnimatorUpdateMode::AnimatePhysics : AnimatorUpdateMode::Normal;
}

void OstrelAnimation::set_cullingMode(AnimatorCullingMode mode) {
    m_CullingMode = mode;
    if (animator()) m_Animator->cullingMode = mode;
}

void OstrelAnimation::set_speed(float value) {
    m_Speed = value;
    // Before the layers exist the value is only stored; InitializeAnimationLayer gives it to each
    // layer it creates.
    if (!m_LayerStateManager) return;
    for (int i = 0; i < m_Layers && i < m_LayerStateManager->Count(); ++i) {
        m_LayerStateManager->GetLayerState(i)->playable->SetSpeed(value);
    }
}

void OstrelAnimation::set_clip(const Ref<AnimationClip>& clip) {
    RequireNotLegacy(clip);
    // Only the field changes here; a "Default" state already on a layer keeps its clip.
    m_Clip = clip;
}

void OstrelAnimation::OnValidate() {
    if (m_Clip && m_Clip->legacy) {
        Log::Error(
            "Animation clip {} is Legacy. Set clip.legacy to false, or reimport as Generic to use it with "
            "OstrelAnimationComponent",
            m_Clip->Name());
        // Cleared before the lists are processed, because UpdateEditorStates copies m_Clip into
        // entry 0 of each list it is given.
        m_Clip = nullptr;
    }
    for (EditorStateManager& layer : m_StatesList) {
        // Lists that were never set stay unset; Initialize gives those their placeholder.
        if (layer.states) UpdateEditorStates(layer.states);
    }
    m_Animator = GetComponent<Animator>();
    if (!m_Animator) return;
    m_Animator->updateMode =
        m_AnimatePhysics ? AnimatorUpdateMode::AnimatePhysics : AnimatorUpdateMode::Normal;
    m_Animator->cullingMode = m_CullingMode;
}

void OstrelAnimation::OnEnabled() {
    Initialize();
    StartGraph();
    // Stop comes first so that enabling again restarts the default state from a stopped layer. The
    // count is checked because Play(0) throws when layer 0 does not exist.
    if (m_PlayAutomatically && m_LayerStateManager->Count() > 0) {
        Stop();
        Play(0);
    }
}

void OstrelAnimation::OnDisabled() {
    if (!m_Initialized) return;
    Stop();
    // The graph is stopped, not destroyed, so the layers and their states survive until OnEnabled
    // starts it again.
    if (graph_ && graph_->IsValid()) graph_->Stop();
    m_IsPlaying = false;
}

void OstrelAnimation::OnDestroyed() {
    if (graph_ && graph_->IsValid()) graph_->Destroy();
    // With the manager gone, Stop() returns quietly and calls that go through LayerAt throw.
    m_LayerStateManager.reset();
}

}  // namespace zorb
