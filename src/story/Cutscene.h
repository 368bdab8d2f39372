#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/base/Delegate.h"
#include "engine/math/LayerMask.h"
#include "story/ActorGroup.h"

namespace zorb::StoryEditor {

/// A timeline of groups of tracks of clips that act on the scene, played in real time or sampled at any time.
/// Its groups are the `CutsceneGroup`s on the children of its groups root, a child object of its own.
///
/// Sampling walks time pointers: each element is entered when time passes its start, updated while time is
/// inside it, left at its end and reversed when time runs back before its start, so that rewinding gives the
/// scene back as it was.
class Cutscene : public Component, public IDirector {
public:
    enum class StopMode { Skip, Rewind, Hold };
    enum class WrapMode { Once, Loop, PingPong };
    enum class UpdateMode { Normal, AnimatePhysics, UnscaledTime };
    enum class PlayingDirection { Forwards, Backwards };

    static constexpr float VERSION_NUMBER = 1.0f;

    UpdateMode _updateMode = UpdateMode::Normal;
    StopMode _defaultStopMode = StopMode::Skip;
    WrapMode _defaultWrapMode = WrapMode::Once;
    bool _explicitActiveLayers = false;
    LayerMask _activeLayers = allLayers;
    float _playbackSpeed = 1;
    float _viewTimeMin = 0, _viewTimeMax = 21;
    Ref<SceneObject> _groupsRoot;

    std::vector<Ref<CutsceneGroup>> groups;
    std::vector<IDirectable*> directables;  ///< Groups last to first, each followed by its tracks and clips.

    bool isActive = false;
    bool isPaused = false;
    bool preInitialized = false;
    PlayingDirection playingDirection = PlayingDirection::Forwards;
    WrapMode playingWrapMode = WrapMode::Once;

    std::function<void(const Section&)> OnSectionReached;
    std::function<void(const std::string& message, const Value& value)> OnGlobalMessageSend;
    /// Called at every stop. A callback given to `Play` takes its place.
    std::function<void()> OnStop;

    static void Describe(Type<Cutscene>& type);

    /// Raised for every cutscene that starts or stops.
    static Delegate<void(Cutscene&)>& OnCutsceneStarted();
    static Delegate<void(Cutscene&)>& OnCutsceneStopped();

    /// The cutscene on the object of that name, or none.
    static Ref<Cutscene> Find(const std::string& name);
    /// Plays a copy of the template of that name from the resources, destroyed when it stops; else the
    /// scene's cutscene of that name. Gives the cutscene that plays, or none.
    static Ref<Cutscene> Play(const std::string& name, std::function<void()> callback);

    // IDirector.
    SceneObject& context() const override { return GetSceneObject(); }
    float length() const override { return _length; }
    /// At least 1. This and the other time setters throw for a time that is not finite.
    void setLength(float length);
    float currentTime() const override { return _currentTime; }
    void setCurrentTime(float time) override;
    float previousTime() const override { return _previousTime; }
    float playbackSpeed() const override { return _playbackSpeed; }
    void setPlaybackSpeed(float speed) override { _playbackSpeed = RequireFinite(speed, "a playback speed"); }
    bool isReSampleFrame() const override { return _isReSampleFrame; }
    std::vector<Ref<SceneObject>> GetAffectedActors() const override;
    void Play() override;
    void Pause() override { isPaused = true; }
    void Stop() override { Stop(_defaultStopMode); }
    void Sample(float time) override;
    void ReSample() override;
    void Validate() override;
    void SendGlobalMessage(const std::string& message, const Value& value) override;

    float playTimeStart() const { return _playTimeStart; }
    void setPlayTimeStart(float time);
    float playTimeEnd() const { return _playTimeEnd; }
    void setPlayTimeEnd(float time);

    void Play(std::function<void()> callback);
    void Play(float startTime, std::function<void()> callback);
    void Play(float startTime, float endTime, WrapMode wrapMode, std::function<void()> callback,
              PlayingDirection direction = PlayingDirection::Forwards);
    void PlayReverse() { PlayReverse(0, length()); }
    void PlayReverse(float startTime, float endTime);
    void Stop(StopMode stopMode);
    void Resume() { isPaused = false; }
    void Rewind();
    void SkipAll();
    void Skip() { SkipCurrentSection(); }
    /// Brings the playhead back without reversing anything: the actors stay where the timeline left them.
    void RewindNoUndo();
    void Sample() { Sample(currentTime()); }
    /// Builds the time pointers ahead of the first play.
    void PreInitialize();

    // Sections of the director group, by name or by UID.
    const Section* GetSection(std::string_view nameOrUID) const;
    const std::vector<Section>* Sections() const;
    void JumpToSection(const std::string& name);
    void JumpToSection(const Section* section);
    void PlayFromSection(const std::string& name);
    void PlayFromSection(const std::string& name, WrapMode wrapMode, std::function<void()> callback);
    void PlaySection(const std::string& name);
    void PlaySection(const std::string& name, WrapMode wrapMode, std::function<void()> callback);
    void PlaySection(const Section* section, WrapMode wrapMode = WrapMode::Once,
                     std::function<void()> callback = {});
    void SkipCurrentSection();

    /// Only while the playhead is at 0.
    void SetGroupActorOfName(const std::string& groupName, const Ref<SceneObject>& actor);

    /// Counts of the pointers of the current play, for tests and tools.
    size_t TimePointerCount() const { return timePointers_.size(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Task Playing();
    void BuildTimePointers();
    void SamplePointers(float currentTime, float previousTime);
    void SwitchLayers();
    void RestoreLayers();
    const Section* NextSection(float time) const;
    const Section* PreviousSection(float time) const;
    /// The forms of `Play` that scripts call: the callback, when given, is a script function.
    void PlayFromScript(const Value& callback);
    void PlayFromScriptAt(float startTime, const Value& callback);

    float _length = 20;
    float _currentTime = 0;
    float _previousTime = 0;
    float _playTimeStart = 0;
    float _playTimeEnd = 0;
    bool _isReSampleFrame = false;

    // The pointers themselves, side by side for a quick walk. Reserved before they are built, so that the
    // lists below can point into them.
    std::vector<TimeInPointer> inPointers_;
    std::vector<TimeOutPointer> outPointers_;
    std::vector<IDirectableTimePointer*> timePointers_;
    std::vector<IDirectableTimePointer*> trackOrderedTimePointers_;
    std::vector<std::pair<Ref<SceneObject>, bool>> affectedLayerGOStates_;
    TaskHandle playing_;
    bool pointersBuilt_ = false;
};

}  // namespace zorb::StoryEditor
