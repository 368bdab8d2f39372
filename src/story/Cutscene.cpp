/*
 * Plays a timeline of groups, tracks and clips over a range of time. `Play` sets the range and
 * starts the `Playing` task, which moves the current time on and hands it to `Sample`. `Sample`
 * compares it with the previous time, builds the time pointers when time leaves 0, and has
 * `SamplePointers` enter, leave and update the elements. `Stop` ends the task, may sample one last
 * time, then tells the listeners. Setting the current time alone changes nothing in the scene
 * until a `Sample` follows. A shared registry finds cutscenes by name.
 */
#include "story/Cutscene.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/base/PerRun.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "script/LuaFunction.h"
#include "story/camera/DirectorCamera.h"

namespace zorb::StoryEditor {
namespace {

struct Registry {
    // Weak references, so the registry keeps no cutscene alive. A name has one entry, and the
    // cutscene created last under it wins.
    std::map<std::string, Weak<Cutscene>, std::less<>> allSceneCutscenes;
    Delegate<void(Cutscene&)> started;
    Delegate<void(Cutscene&)> stopped;
};

PerRun<Registry> registry;

constexpr float infinity = std::numeric_limits<float>::infinity();

/// The script function in the value as a stop callback; none for anything else.
std::function<void()> ScriptCallback(const Value& value) {
    LuaFunction function(value);
    if (!function) return {};
    return [function] { function.Call(); };
}

}  // namespace

void Cutscene::Describe(Type<Cutscene>& type) {
    // `Unsaved` marks the entry before it. `_length` goes through `setLength`, so a saved 0.2
    // comes back as 1. `groups` is unsaved because `Validate` collects it again from the child
    // objects.
    type.Field("_updateMode", &Cutscene::_updateMode)
        .Field("_defaultStopMode", &Cutscene::_defaultStopMode)
        .Field("_defaultWrapMode", &Cutscene::_defaultWrapMode)
        .Field("_explicitActiveLayers", &Cutscene::_explicitActiveLayers)
        .Field("_activeLayers", &Cutscene::_activeLayers)
        .Field("_playbackSpeed", &Cutscene::_playbackSpeed)
        .Property("_length", &Cutscene::length, &Cutscene::setLength)
        .Field("_viewTimeMin", &Cutscene::_viewTimeMin)
        .Field("_viewTimeMax", &Cutscene::_viewTimeMax)
        .Field("_groupsRoot", &Cutscene::_groupsRoot)
        .Field("groups", &Cutscene::groups)
        .Unsaved()
        .Property("length", &Cutscene::length, &Cutscene::setLength)
        .Unsaved()
        .Property("currentTime", &Cutscene::currentTime, &Cutscene::setCurrentTime)
        .Unsaved()
        .Property("previousTime", &Cutscene::previousTime)
        .Property("playTimeStart", &Cutscene::playTimeStart, &Cutscene::setPlayTimeStart)
        .Unsaved()
        .Property("playTimeEnd", &Cutscene::playTimeEnd, &Cutscene::setPlayTimeEnd)
        .Unsaved()
        .Property("playbackSpeed", &Cutscene::playbackSpeed, &Cutscene::setPlaybackSpeed)
        .Unsaved()
        .Field("isActive", &Cutscene::isActive)
        .Unsaved()
        .Field("isPaused", &Cutscene::isPaused)
        .Unsaved()
        .Property("isReSampleFrame", &Cutscene::isReSampleFrame)
        .Field("playingDirection", &Cutscene::playingDirection)
        .Unsaved()
        .Method("Play", &Cutscene::PlayFromScript)
        .Method("Play", &Cutscene::PlayFromScriptAt)
        .Method("Play", static_cast<void (Cutscene::*)()>(&Cutscene::Play))
        .Method("PlayReverse", static_cast<void (Cutscene::*)()>(&Cutscene::PlayReverse))
        .Method("PlayReverse", static_cast<void (Cutscene::*)(float, float)>(&Cutscene::PlayReverse))
        .Method("Stop", static_cast<void (Cutscene::*)()>(&Cutscene::Stop))
        .Method("Stop", static_cast<void (Cutscene::*)(StopMode)>(&Cutscene::Stop))
        .Method("Pause", &Cutscene::Pause)
        .Method("Resume", &Cutscene::Resume)
        .Method("Rewind", &Cutscene::Rewind)
        .Method("RewindNoUndo", &Cutscene::RewindNoUndo)
        .Method("SkipAll", &Cutscene::SkipAll)
        .Method("Skip", &Cutscene::Skip)
        .Method("Sample", static_cast<void (Cutscene::*)()>(&Cutscene::Sample))
        .Method("Sample", static_cast<void (Cutscene::*)(float)>(&Cutscene::Sample))
        .Method("ReSample", &Cutscene::ReSample)
        .Method("Validate", static_cast<void (Cutscene::*)()>(&Cutscene::Validate))
        .Method("PreInitialize", &Cutscene::PreInitialize)
        .Method("JumpToSection",
                static_cast<void (Cutscene::*)(const std::string&)>(&Cutscene::JumpToSection))
        .Method("PlayFromSection",
                static_cast<void (Cutscene::*)(const std::string&)>(&Cutscene::PlayFromSection))
        .Method("PlaySection", static_cast<void (Cutscene::*)(const std::string&)>(&Cutscene::PlaySection))
        .Method("SkipCurrentSection", &Cutscene::SkipCurrentSection)
        .Method("SendGlobalMessage", &Cutscene::SendGlobalMessage)
        .Method("SetGroupActorOfName", &Cutscene::SetGroupActorOfName);
}

Delegate<void(Cutscene&)>& Cutscene::OnCutsceneStarted() {
    return registry->started;
}

Delegate<void(Cutscene&)>& Cutscene::OnCutsceneStopped() {
    return registry->stopped;
}

Ref<Cutscene> Cutscene::Find(const std::string& name) {
    const auto found = registry->allSceneCutscenes.find(name);
    return found == registry->allSceneCutscenes.end() ? nullptr : found->second.Lock();
}

Ref<Cutscene> Cutscene::Play(const std::string& name, std::function<void()> callback) {
    // A template in the resources comes before a cutscene of that name in the scene. It is copied
    // for each call, so the template itself is not played.
    if (const auto original = Resources::Load<SceneObject>(name)) {
        const Ref<SceneObject> copy = Instantiate(*original);
        const Ref<Cutscene> cutscene = copy->GetComponent<Cutscene>();
        if (!cutscene) {
            EngineObject::Destroy(copy);
            throw Error(ErrorKind::Argument, "the template '{}' carries no cutscene", name);
        }
        Log::Info("Instantiating cutscene from Resources");
        Cutscene* played = cutscene.Get();
        cutscene->Play([played, callback = std::move(callback)] {
            EngineObject::Destroy(Ref<EngineObject>(played));
            Log::Info("Instantiated Cutscene Destroyed");
            if (callback) callback();
        });
        return cutscene;
    }
    const Ref<Cutscene> cutscene = Find(name);
    if (!cutscene) {
        Log::Warning("Cutscene of name '{}' does not exists in the Resources folder", name);
        Log::Error("Cutscene of name '{}' does not exists in the scene", name);
        return nullptr;
    }
    cutscene->Play(std::move(callback));
    return cutscene;
}

void Cutscene::OnCreated() {
    registry->allSceneCutscenes[GetSceneObject().Name()] = Weak<Cutscene>(this);
    Validate();
}

void Cutscene::OnDestroyed() {
    isActive = false;
    playing_.Stop();
    // `IfMade` avoids making a registry just to remove from it. The entry goes when its weak
    // reference is empty, so a live cutscene that took over the name keeps it.
    if (auto* known = registry.IfMade()) {
        const auto entry = known->allSceneCutscenes.find(GetSceneObject().Name());
        if (entry != known->allSceneCutscenes.end() && !entry->second) known->allSceneCutscenes.erase(entry);
    }
}

void Cutscene::setLength(float length) {
    // Lengths below 1 become 1, so that 0 and the end stay two distinct boundaries for `Sample`.
    _length = std::max(RequireFinite(length, "a length"), 1.0f);
}

void Cutscene::setCurrentTime(float time) {
    _currentTime = Clamp(RequireFinite(time, "a time"), 0, length());
}

void Cutscene::setPlayTimeStart(float time) {
    _playTimeStart = Clamp(RequireFinite(time, "a time"), 0, _playTimeEnd);
}

void Cutscene::setPlayTimeEnd(float time) {
    _playTimeEnd = Clamp(RequireFinite(time, "a time"), _playTimeStart, length());
}

std::vector<Ref<SceneObject>> Cutscene::GetAffectedActors() const {
    std::vector<Ref<SceneObject>> actors;
    for (const auto& group : groups) {
        if (!group) continue;
        // The director group's actor is the cutscene's own object and is left out, since
        // `SendGlobalMessage` reaches that one directly. An actor shared by two groups is listed
        // twice.
        if (Ref<SceneObject> actor = group->actor(); actor && actor != &context()) actors.push_back(actor);
    }
    return actors;
}

void Cutscene::Validate() {
    SceneObject& self = GetSceneObject();
    if (!_groupsRoot) {
        const Ref<Transform> named = self.GetTransform().Find("Groups");
        _groupsRoot = named ? Ref<SceneObject>(&named->GetSceneObject()) : New<SceneObject>("Groups");
    }
    if (_groupsRoot->GetTransform().Parent() != &self.GetTransform()) {
        _groupsRoot->GetTransform().SetParent(&self.GetTransform(), false);
    }
    groups.clear();
    for (Transform* child : _groupsRoot->GetTransform().Children()) {
        for (auto& group : child->GetSceneObject().GetComponents<CutsceneGroup>()) groups.push_back(group);
    }
    // Inactive elements are listed too, so the size of this list is an upper bound for the in
    // pointers, and for the out pointers, that `BuildTimePointers` makes. Groups and tracks go in
    // from last to first, clips in their own order, as in that method.
    directables.clear();
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        (*group)->Validate(*this, nullptr);
        directables.push_back(group->Get());
        for (auto track = (*group)->_tracks.rbegin(); track != (*group)->_tracks.rend(); ++track) {
            directables.push_back(track->Get());
            for (const auto& clip : (*track)->_actionClips) directables.push_back(clip.Get());
        }
    }
}

void Cutscene::Play() {
    Play(0, length(), _defaultWrapMode, {}, PlayingDirection::Forwards);
}

void Cutscene::Play(std::function<void()> callback) {
    Play(0, length(), _defaultWrapMode, std::move(callback), PlayingDirection::Forwards);
}

void Cutscene::Play(float startTime, std::function<void()> callback) {
    Play(startTime, length(), _defaultWrapMode, std::move(callback), PlayingDirection::Forwards);
}

void Cutscene::PlayFromScript(const Value& callback) {
    Play(ScriptCallback(callback));
}

void Cutscene::PlayFromScriptAt(float startTime, const Value& callback) {
    Play(startTime, ScriptCallback(callback));
}

void Cutscene::PlayReverse(float startTime, float endTime) {
    Play(startTime, endTime, WrapMode::Once, {}, PlayingDirection::Backwards);
}

void Cutscene::Play(float startTime, float endTime, WrapMode wrapMode, std::function<void()> callback,
                    PlayingDirection direction) {
    // For a backwards play a start above the end is valid. With length 10, `PlayReverse(8, 2)`
    // gives the range 2 to 2 and time 8, and runs down to 2. `PlayReverse(2, 8)` starts at 2, is
    // moved to 8 below, and also ends at 2.
    if (startTime > endTime && direction != PlayingDirection::Backwards) {
        Log::Error("End Time must be greater than Start Time.");
        return;
    }
    // A paused cutscene takes just the new direction: the range, wrap mode and callback of this
    // call are dropped.
    if (isPaused) {
        Log::Warning("Play called on a Paused cutscene. Cutscene will now resume.");
        playingDirection = direction;
        isPaused = false;
        return;
    }
    if (isActive) {
        Log::Warning("Cutscene already Running.");
        return;
    }
    if (!GetSceneObject().ActiveInHierarchy()) {
        throw Error(ErrorKind::InvalidOperation, "the cutscene '{}' is on an inactive object", Name());
    }
    // The setters clamp start and end against one another, so the order counts. With an old range
    // of 2 to 4, setting a new start of 5 first would give 4, and a new end of 1 would give 2
    // while the old start stood. Going through 0 clears the way for both.
    setPlayTimeStart(0);
    setPlayTimeEnd(endTime);
    setPlayTimeStart(startTime);
    setCurrentTime(startTime);
    playingDirection = direction;
    playingWrapMode = wrapMode;
    if (direction == PlayingDirection::Backwards && currentTime() <= playTimeStart())
        setCurrentTime(playTimeEnd());
    if (direction == PlayingDirection::Forwards && currentTime() >= playTimeEnd())
        setCurrentTime(playTimeStart());

    isActive = true;
    isPaused = false;
    if (callback) OnStop = std::move(callback);

    SendGlobalMessage("OnCutsceneStarted", {});
    registry->started(*this);
    // If both the current and the previous time are 0, this returns early, and elements at 0 enter
    // with the task's first step.
    Sample(currentTime());
    // A listener of the start message, or a clip entered by the first sample, may have stopped the
    // cutscene already, and then no task is wanted.
    if (isActive) playing_ = StartTask(Playing());
}

Task Cutscene::Playing() {
    while (isActive) {
        const bool physics = _updateMode == UpdateMode::AnimatePhysics;
        // In physics mode every fixed step advances the time: waiting for a frame after each would lose the
        // further steps of a frame, and the play would slow down with the frame rate.
        if (isPaused) {
            if (physics) co_await NextFixedStep();
            // Sampling goes on during a pause, so a time set meanwhile, as by `JumpToSection`,
            // still takes effect.
            Sample(currentTime());
            if (!physics) co_await NextFrame();
            continue;
        }
        if (physics) co_await NextFixedStep();
        const float frame = physics                                   ? Time::FixedDeltaTime()
                            : _updateMode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                                      : Time::DeltaTime();
        const float step = frame * _playbackSpeed;
        setCurrentTime(currentTime() + (playingDirection == PlayingDirection::Backwards ? -step : step));

        // The wrapped time is one representable step inside the range: the smallest positive float would be
        // lost when added to a start or end other than 0, and the play would stick at that end.
        switch (playingWrapMode) {
            case WrapMode::Once: {
                const bool ended = playingDirection == PlayingDirection::Forwards
                                       ? currentTime() >= playTimeEnd()
                                       : currentTime() <= playTimeStart();
                if (ended) {
                    // The stop callback may destroy this cutscene, so the task returns without
                    // touching a member again.
                    Stop(_defaultStopMode);
                    co_return;
                }
                break;
            }
            case WrapMode::Loop:
                // Landing exactly on the start would meet the next check and be thrown to the end.
                // For a range of 2 to 8, a time of 8.1 becomes just over 2, not 2.1: the overshoot
                // is dropped. Running backwards, a time at or below 2 becomes just under 8.
                if (currentTime() >= playTimeEnd()) setCurrentTime(std::nextafter(playTimeStart(), infinity));
                if (currentTime() <= playTimeStart())
                    setCurrentTime(std::nextafter(playTimeEnd(), -infinity));
                break;
            case WrapMode::PingPong:
                if (currentTime() >= playTimeEnd()) {
                    setCurrentTime(std::nextafter(playTimeEnd(), -infinity));
                    // The sign of the speed decides which direction leads away from the end. At
                    // speed -1 `Forwards` lowers the time, so it is the one to take here, and
                    // `Backwards` is the one at the start.
                    playingDirection =
                        _playbackSpeed >= 0 ? PlayingDirection::Backwards : PlayingDirection::Forwards;
                }
                if (currentTime() <= playTimeStart()) {
                    setCurrentTime(std::nextafter(playTimeStart(), infinity));
                    playingDirection =
                        _playbackSpeed < 0 ? PlayingDirection::Backwards : PlayingDirection::Forwards;
                }
                break;
        }
        Sample(currentTime());
        if (!physics) co_await NextFrame();
    }
}

void Cutscene::Stop(StopMode stopMode) {
    if (!isActive) {
        Log::Warning("Called Stop on a non-active cutscene");
        return;
    }
    isActive = false;
    isPaused = false;
    playing_.Stop();
    const bool forwards = playingDirection == PlayingDirection::Forwards;
    // Skipping samples the end that the play was heading for, which triggers what still lies
    // ahead; rewinding samples the end it came from and undoes what lies behind. For a backwards
    // play over 2 to 8, skip goes to 2 and rewind to 8. `Hold` samples nothing and leaves the
    // scene as it stands.
    if (stopMode == StopMode::Skip) Sample(forwards ? playTimeEnd() : playTimeStart());
    if (stopMode == StopMode::Rewind) Sample(forwards ? playTimeStart() : playTimeEnd());
    SendGlobalMessage("OnCutsceneStopped", {});
    registry->stopped(*this);
    if (OnStop) {
        // The callback may destroy this cutscene, or give it a new one.
        const auto callback = OnStop;
        callback();
    }
}

void Cutscene::Rewind() {
    if (isActive) {
        Stop(StopMode::Rewind);
        return;
    }
    Sample(0);
}

void Cutscene::SkipAll() {
    if (isActive) {
        Stop(StopMode::Skip);
        return;
    }
    Sample(length());
}

void Cutscene::RewindNoUndo() {
    if (isActive) Stop(StopMode::Hold);
    const float time = playingDirection == PlayingDirection::Backwards ? length() : 0;
    setCurrentTime(time);
    // Making the previous time equal to the new one has `Sample` return at its boundary test, so
    // no element is reversed.
    _previousTime = currentTime();
    Sample(currentTime());
}

void Cutscene::Sample(float time) {
    setCurrentTime(time);
    const float current = currentTime(), previous = _previousTime, end = length();
    const bool atBoundary = current == 0 || current == end;
    const bool wasAtBoundary = previous == 0 || previous == end;
    // Resting on 0 or on the end does no work. An unchanged time inside the timeline goes on,
    // since elements are still updated during a pause.
    if (atBoundary && current == previous) return;
    // Layers stay switched while time is strictly inside the timeline. With length 10, going from
    // 0 to 3 switches them and from 3 to 10 restores them; a jump from 0 straight to 10 does
    // neither.
    if (!atBoundary && wasAtBoundary) SwitchLayers();
    if (atBoundary && !wasAtBoundary) RestoreLayers();
    // Building on leaving 0 takes in edits made while the timeline was rewound, and a jump from 0
    // to the end builds as well. Going back from the end keeps the existing pointers, so the
    // elements that were entered are the ones undone.
    if (!preInitialized && current > 0 && previous == 0) BuildTimePointers();
    if (pointersBuilt_) SamplePointers(current, previous);
    _previousTime = current;
}

void Cutscene::ReSample() {
    if (Application::IsPlaying()) return;
    if (!(currentTime() > 0 && currentTime() < length()) || !pointersBuilt_) return;
    _isReSampleFrame = true;
    // Takes the timeline back to 0 and forward again: at time 4 the two walks are from 4 to 0 and
    // from 0 to 4. The flag lets clips tell this from an ordinary sample. Neither the current nor
    // the previous time changes.
    SamplePointers(0, currentTime());
    SamplePointers(currentTime(), 0);
    _isReSampleFrame = false;
}

void Cutscene::PreInitialize() {
    BuildTimePointers();
    // While this is set, `Sample` keeps the pointers when time leaves 0. The cost of building is
    // paid ahead of the play, but `Sample` then does not pick up later changes to the groups.
    preInitialized = true;
}

void Cutscene::BuildTimePointers() {
    Validate();
    timePointers_.clear();
    trackOrderedTimePointers_.clear();
    inPointers_.clear();
    outPointers_.clear();
    // An element gives at most one in and one out pointer, so the count of directables is room
    // enough.
    inPointers_.reserve(directables.size());
    outPointers_.reserve(directables.size());
    // The lists hold addresses in these two: they must not grow past what was reserved.
    const auto room = [](const auto& pointers) {
        if (pointers.size() == pointers.capacity()) {
            throw Error(ErrorKind::InvalidOperation,
                        "the timeline changed while its elements were initialised");
        }
    };
    const auto in = [&](IDirectable& target, Component& holder) {
        room(inPointers_);
        return &inPointers_.emplace_back(target, *this, &holder);
    };
    const auto out = [&](IDirectable& target, Component& holder) {
        room(outPointers_);
        timePointers_.push_back(&outPointers_.emplace_back(target, *this, &holder));
    };
    const auto initialized = [&](IDirectable& element) {
        // Stays false when `Initialize` throws, so a failing element is left out like one that
        // declines, together with what lies under it.
        bool ready = false;
        Guarded([&] { ready = element.Initialize(); });
        return ready;
    };
    // Copies of the lists, since an element's initialisation may validate the timeline again.
    const std::vector<Ref<CutsceneGroup>> allGroups = groups;
    for (auto group = allGroups.rbegin(); group != allGroups.rend(); ++group) {
        CutsceneGroup& each = **group;
        if (!each.isActive() || !initialized(each)) continue;
        TimeInPointer* groupIn = in(each, each);
        timePointers_.push_back(groupIn);
        const std::vector<Ref<CutsceneTrack>> tracks = each._tracks;
        for (auto track = tracks.rbegin(); track != tracks.rend(); ++track) {
            CutsceneTrack& row = **track;
            if (!row.isActive() || !initialized(row)) continue;
            TimeInPointer* trackIn = in(row, row);
            timePointers_.push_back(trackIn);
            const std::vector<Ref<ActionClip>> clips = row._actionClips;
            for (const auto& clip : clips) {
                if (!clip->isActive() || !initialized(*clip)) continue;
                TimeInPointer* clipIn = in(*clip, *clip);
                timePointers_.push_back(clipIn);
                trackOrderedTimePointers_.push_back(clipIn);
                out(*clip, *clip);
            }
            // Pushed after its clips, as the group is after its tracks, so updates run from the
            // inside outwards.
            trackOrderedTimePointers_.push_back(trackIn);
            out(row, row);
        }
        trackOrderedTimePointers_.push_back(groupIn);
        out(each, each);
    }
    // The sort must be stable, because elements of equal time rely on the order of pushing: in
    // from group to clip, out from clip to group. If a group and its clip both start at 0, the
    // group enters first; if both end at 5, the clip leaves first.
    std::ranges::stable_sort(timePointers_, {},
                             [](const IDirectableTimePointer* pointer) { return pointer->time(); });
    pointersBuilt_ = true;
}

void Cutscene::SamplePointers(float currentTime, float previousTime) {
    const bool editing = !Application::IsPlaying();
    // Each element is a boundary: its failure is logged on this cutscene, and the walk goes on.
    const auto guarded = [&](auto&& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            Log::Error("{}\n{}", failure.what(), TraceOf(failure));
        }
    };
    // Outside play both walks run whatever the direction, and the pointers decide from the two
    // times. In play, an unchanged time skips both walks and leaves just the updates.
    if (currentTime > previousTime || editing) {
        for (IDirectableTimePointer* pointer : timePointers_) {
            guarded([&] { pointer->TriggerForward(currentTime, previousTime); });
        }
    }
    if (currentTime < previousTime || editing) {
        for (auto pointer = timePointers_.rbegin(); pointer != timePointers_.rend(); ++pointer) {
            guarded([&] { (*pointer)->TriggerBackward(currentTime, previousTime); });
        }
    }
    // Updates come after the triggers, so that a clip's enter precedes its first update.
    for (IDirectableTimePointer* pointer : trackOrderedTimePointers_) {
        guarded([&] { pointer->Update(currentTime, previousTime); });
    }
}

void Cutscene::SwitchLayers() {
    if (!_explicitActiveLayers) return;
    affectedLayerGOStates_.clear();
    for (Transform* root : GetSceneObject().GetScene().Roots()) {
        SceneObject& object = root->GetSceneObject();
        affectedLayerGOStates_.emplace_back(&object, object.ActiveInHierarchy());
        object.SetActive(_activeLayers.Contains(object.Layer()));
    }
}

void Cutscene::RestoreLayers() {
    for (const auto& [object, active] : affectedLayerGOStates_) {
        if (object) object->SetActive(active);
    }
    affectedLayerGOStates_.clear();
}

void Cutscene::SendGlobalMessage(const std::string& message, const Value& value) {
    GetSceneObject().SendMessage(message, value);
    for (const auto& actor : GetAffectedActors()) {
        if (actor) actor->SendMessage(message, value);
    }
    if (DirectorCamera* director = DirectorCamera::IfMade())
        director->GetSceneObject().SendMessage(message, value);
    if (OnGlobalMessageSend) OnGlobalMessageSend(message, value);
}

const std::vector<Section>* Cutscene::Sections() const {
    for (const auto& group : groups) {
        // The first director group supplies the sections; later ones are not looked at. The
        // section pointers handed out by the methods below lead into this list and hold as long as
        // it is unchanged.
        if (auto* director = dynamic_cast<DirectorGroup*>(group.Get())) return &director->_sections;
    }
    return nullptr;
}

const Section* Cutscene::GetSection(std::string_view nameOrUID) const {
    const auto* sections = Sections();
    if (!sections) return nullptr;
    for (const Section& section : *sections) {
        if (section._name == nameOrUID || section._UID == nameOrUID) return &section;
    }
    return nullptr;
}

const Section* Cutscene::NextSection(float time) const {
    const auto* sections = Sections();
    if (!sections) return nullptr;
    const Section* next = nullptr;
    for (const Section& section : *sections) {
        // The list need not be sorted. With sections at 2, 5 and 9, time 2 gives 5 and not the
        // section at 2 itself, and time 9 gives null.
        if (section._time > time && (!next || section._time < next->_time)) next = &section;
    }
    return next;
}

const Section* Cutscene::PreviousSection(float time) const {
    const auto* sections = Sections();
    if (!sections) return nullptr;
    const Section* previous = nullptr;
    for (const Section& section : *sections) {
        if (section._time < time && (!previous || section._time > previous->_time)) previous = &section;
    }
    return previous;
}

void Cutscene::JumpToSection(const std::string& name) {
    JumpToSection(GetSection(name));
}

void Cutscene::JumpToSection(const Section* section) {
    if (!section) {
        Log::Error("Null Section Provided");
        return;
    }
    // Sets the time without sampling: a running task takes it up with its next step, otherwise the
    // scene changes at the next `Sample`.
    setCurrentTime(section->_time);
}

void Cutscene::PlayFromSection(const std::string& name) {
    PlayFromSection(name, WrapMode::Once, {});
}

void Cutscene::PlayFromSection(const std::string& name, WrapMode wrapMode, std::function<void()> callback) {
    const Section* section = GetSection(name);
    if (!section) {
        Log::Error("Null Section Provided");
        return;
    }
    Play(section->_time, length(), wrapMode, std::move(callback));
}

void Cutscene::PlaySection(const std::string& name) {
    PlaySection(GetSection(name), WrapMode::Once, {});
}

void Cutscene::PlaySection(const std::string& name, WrapMode wrapMode, std::function<void()> callback) {
    PlaySection(GetSection(name), wrapMode, std::move(callback));
}

void Cutscene::PlaySection(const Section* section, WrapMode wrapMode, std::function<void()> callback) {
    if (!section) {
        Log::Error("Null Section Provided");
        return;
    }
    const Section* next = NextSection(section->_time);
    // With sections at 2 and 5 and length 10, the first plays from 2 to 5 and the last from 5 to
    // 10.
    Play(section->_time, next ? next->_time : length(), wrapMode, std::move(callback));
}

void Cutscene::SkipCurrentSection() {
    const bool backwards = playingDirection == PlayingDirection::Backwards;
    const Section* target = backwards ? PreviousSection(currentTime()) : NextSection(currentTime());
    // With sections at 2 and 5, time 3 goes to 5 forwards and to 2 backwards. When no section is
    // left, forwards goes to the length and backwards to 0.
    const float time = target ? target->_time : backwards ? 0 : length();
    setCurrentTime(time);
    // A running task samples by itself; an idle cutscene has to be sampled here.
    if (!isActive) Sample(time);
}

void Cutscene::SetGroupActorOfName(const std::string& groupName, const Ref<SceneObject>& actor) {
    // Clips that have run must be undone on the actor they changed, so a swap has to wait until
    // time is back at 0.
    if (currentTime() > 0) {
        Log::Error("Setting a Group Actor is only allowed when the Cutscene is not active and rewinded");
        return;
    }
    Validate();
    for (const auto& group : groups) {
        auto* actorGroup = dynamic_cast<ActorGroup*>(group.Get());
        if (actorGroup && actorGroup->name() == groupName) {
            actorGroup->_actor = actor;
            return;
        }
    }
    Log::Error("Actor Group with name '{}' doesn't exist in cutscene", groupName);
}

}  // namespace zorb::StoryEditor
