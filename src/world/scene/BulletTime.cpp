/*
 * Keeps one playback time that moves on at the first read in a frame, and derives from it the
 * source time at which animations are posed. The readers of time go through Advance, which adds
 * the frame's delta, restarts a script that has run out and maps the result through the script's
 * entries; later reads in that frame return the stored values. Setters change the shared Clock,
 * and start times they make stale are rebuilt at the next use. The rest rounds times to frames and
 * makes repeatable noise.
 */
#include "world/scene/BulletTime.h"

#include <cmath>
#include <limits>

#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb::BulletTime {

namespace {

// m_PlaybackTime runs on steadily and m_Time is the source time made from it.
// m_StartTimePerPlaybackEntry is a cache that depends on playbackScript and frameRate, so a change
// to either must reset it.
struct Clock {
    double m_PlaybackTime = 0;
    double m_Time = 0;
    float m_DeltaTime = 0;
    std::vector<Action<>> OnRestart;
    float frameRate = defaultFrameRate;
    float m_Duration = 2626 / defaultFrameRate;
    std::optional<std::vector<ScriptEntry>> playbackScript;
    std::optional<std::vector<double>> m_StartTimePerPlaybackEntry;
    int m_ActiveScriptEntry = -1;
    bool timeJump = false;
    int m_LastFrameCount = -1;
    bool m_LastAnimationSampleWasInPlayMode = false;
    bool paused = false;
    bool allowCameraTriggers = true;
};

PerRun<Clock> clock;

bool Playing() {
    return Application::IsPlaying();
}

// Lays the entries end to end and caches where each starts, plus a last element for the total,
// which also becomes the duration. Both ends of an entry count, hence the + 1: at 30 frames per
// second, entries 0 to 29 and 60 to 89 give 0, 1 and 2 seconds.
void BuildStartTimes() {
    Clock& c = *clock;
    if (!c.playbackScript || c.m_StartTimePerPlaybackEntry) return;
    std::vector<double> starts;
    int frames = 0;
    for (size_t i = 0; i < c.playbackScript->size(); ++i) {
        const ScriptEntry& entry = (*c.playbackScript)[i];
        starts.push_back(frames / static_cast<double>(c.frameRate));
        Log::Info("INIT script entry {} {} --- {} {}", frames, starts.back(), entry.from, entry.to);
        frames += entry.to - entry.from + 1;
    }
    starts.push_back(frames / static_cast<double>(c.frameRate));
    c.m_Duration = static_cast<float>(starts.back());
    Log::Info("ScriptEntry adjusted duration is {}", c.m_Duration);
    c.m_StartTimePerPlaybackEntry = std::move(starts);
}

/// The entry that holds the playback time, and the source time it maps to.
std::pair<int, double> Map(double t) {
    Clock& c = *clock;
    if (!c.playbackScript || c.playbackScript->empty()) return {-1, t};
    BuildStartTimes();
    const std::vector<double>& starts = *c.m_StartTimePerPlaybackEntry;
    const double total = starts.back();
    // With entries 0 to 29 and 60 to 89 at 30 frames per second, the total is 2, so a time of 3.5
    // wraps to 1.5. That falls in the second entry, which starts at 1 and whose source starts at
    // 2, so the result is 1.5 + 2 - 1 = 2.5.
    if (total > 0 && t > total) t = std::fmod(t, total);
    int entry = 0;
    for (int i = 0; i < static_cast<int>(c.playbackScript->size()); ++i) {
        if (starts[i] < t) entry = i;
    }
    return {entry, t + (*c.playbackScript)[entry].from / static_cast<double>(c.frameRate) - starts[entry]};
}

void Advance() {
    Clock& c = *clock;
    BuildStartTimes();
    if (Time::FrameCount() == c.m_LastFrameCount) return;
    // Stored before the step, because Restart below re-enters this function through
    // setPlaybackTime, and its listeners may read the time too; they must find the frame already
    // counted.
    c.m_LastFrameCount = Time::FrameCount();
    c.m_PlaybackTime += deltaTime();
    if (!c.playbackScript || !Playing()) {
        c.m_Time = c.m_PlaybackTime;
        return;
    }
    // Cleared before the restart check, since a restart sets it again and makes entry 0 active, so
    // the comparison further down would not notice that jump.
    c.timeJump = false;
    if (c.m_StartTimePerPlaybackEntry && c.m_PlaybackTime > c.m_StartTimePerPlaybackEntry->back()) {
        Log::Info("RESTART script");
        Restart();
    }
    const auto [entry, source] = Map(c.m_PlaybackTime);
    c.m_Time = source;
    if (entry != c.m_ActiveScriptEntry) {
        c.timeJump = true;
        c.m_ActiveScriptEntry = entry;
        Log::Info("TimeJump!!! {}", entry);
    }
}

}  // namespace

float frameRate() {
    return clock->frameRate;
}

void setFrameRate(float framesPerSecond) {
    clock->frameRate = framesPerSecond;
    clock->m_StartTimePerPlaybackEntry.reset();
}

float invFrameRate() {
    return 1 / clock->frameRate;
}

float time() {
    Advance();
    return static_cast<float>(clock->m_Time);
}

double highPrecisionTime() {
    Advance();
    return clock->m_Time;
}

float deltaTime() {
    return Playing() ? Time::DeltaTime() : clock->m_DeltaTime;
}

void setEditingDeltaTime(float seconds) {
    clock->m_DeltaTime = seconds;
}

double playbackTime() {
    Advance();
    return clock->m_PlaybackTime;
}

void setPlaybackTime(double seconds) {
    // Takes this frame's step first, so that a later read in the same frame returns the new time
    // instead of adding a delta to it.
    Advance();
    Clock& c = *clock;
    c.m_PlaybackTime = seconds;
    const auto [entry, source] = Map(seconds);
    c.m_Time = source;
    c.m_ActiveScriptEntry = entry;
    c.timeJump = true;
}

float playhead() {
    return static_cast<float>(playbackTime() / duration());
}

void setPlayhead(float share) {
    setPlaybackTime(share * duration());
}

float duration() {
    BuildStartTimes();
    return clock->m_Duration;
}

void setDuration(float seconds) {
    // The lower bound keeps playhead() from dividing by zero. With a script, the next rebuild of
    // the start times replaces this value, and Advance judges the script's end by its own total.
    clock->m_Duration = std::max(seconds, std::numeric_limits<float>::denorm_min());
}

void setPlaybackScript(std::optional<std::vector<ScriptEntry>> script) {
    Clock& c = *clock;
    c.playbackScript = std::move(script);
    c.m_StartTimePerPlaybackEntry.reset();
    // No entry has this index, so the next mapped step reports a time jump.
    c.m_ActiveScriptEntry = -1;
}

bool hasPlaybackScript() {
    return clock->playbackScript.has_value();
}

bool timeJump() {
    return clock->timeJump;
}

int activeScriptEntry() {
    return clock->m_ActiveScriptEntry;
}

float frameDescreetTime() {
    return MakeDescreetTime(time(), frameRate());
}

int frame() {
    // Dividing by the rate and multiplying back may land just beside a whole number, where a plain
    // cast could lose a frame.
    return static_cast<int>(std::nearbyint(frameDescreetTime() * frameRate()));
}

float frameFraction() {
    const float frames = time() * frameRate();
    // Runs from 0 to 1 while frame() holds one value, with 0.5 at the whole frame: 10.25 frames
    // give 0.75, and 10.75, already nearest to 11, give 0.25.
    return std::max(0.0f, frames + 0.5f - std::nearbyint(frames));
}

std::string TimeCode() {
    const float seconds = playhead() * duration();
    return fmt::format("{:.0f}:{:02.0f}", std::floor(seconds / 60), std::fmod(seconds, 60.0f));
}

void Refresh() {
    Advance();
}

void Restart() {
    setPlayhead(0);
    // A copy, so that a listener may add another while the loop runs; the new one is first called
    // at the next restart.
    const std::vector<Action<>> listeners = clock->OnRestart;
    for (const Action<>& listener : listeners) {
        if (listener) listener();
    }
}

void addRestartListener(const Action<>& listener) {
    clock->OnRestart.push_back(listener);
}

bool paused() {
    return clock->paused;
}

void setPaused(bool paused) {
    clock->paused = paused;
}

bool allowCameraTriggers() {
    return clock->allowCameraTriggers;
}

void setAllowCameraTriggers(bool allow) {
    clock->allowCameraTriggers = allow;
}

bool isEditing() {
    return !Playing();
}

bool justFinishedPlaying() {
    Clock& c = *clock;
    if (!c.m_LastAnimationSampleWasInPlayMode || Playing()) return false;
    c.m_LastAnimationSampleWasInPlayMode = false;
    return true;
}

namespace {
std::string Describe(const Animation& animation) {
    return fmt::format("{} (Animation)", animation.GetSceneObject().Name());
}
}  // namespace

std::vector<AnimatedObject> CollectAnimatedObjects(const Ref<SceneObject>& root) {
    std::vector<Ref<Animation>> found;
    if (root) {
        found = root->GetComponentsInChildren<Animation>();
    } else {
        for (const Ref<SceneObject>& object : SceneObject::AllActive()) {
            if (const Ref<Animation> animation = object->GetComponent<Animation>())
                found.push_back(animation);
        }
    }
    std::vector<AnimatedObject> objects;
    for (const Ref<Animation>& animation : found) {
        if (!animation->clip || !animation->Enabled() || !animation->playAutomatically) continue;
        objects.push_back({animation, nullptr, animation->clip->Name(), false});
    }
    return objects;
}

float GetAnimationLength(std::span<const AnimatedObject> objects) {
    float longest = 0;
    for (const AnimatedObject& object : objects) {
        if (!object.animation) continue;
        for (const Ref<AnimationState>& state : object.animation->GetStates()) {
            longest = std::max(longest, state->Length());
        }
    }
    return longest;
}

void SampleAnimation(std::span<AnimatedObject> objects, bool forceSample) {
    if (Playing()) clock->m_LastAnimationSampleWasInPlayMode = true;
    const float at = time();
    for (AnimatedObject& object : objects) SampleAnimation(object, at, forceSample);
}

void SampleAnimation(AnimatedObject& object, float time, bool forceSample) {
    Animation* animation = object.animation.Get();
    if (!animation) return;
    // A failed lookup is not remembered, so the next call tries, and warns, again.
    if (!object.cachedState) {
        if (!animation->clip) {
            Log::Warning("Missing default clip ({})", Describe(*animation));
            return;
        }
        object.cachedState = animation->GetState(object.clipName);
        if (!object.cachedState) {
            Log::Warning("State is null ({} {})", Describe(*animation), object.clipName);
            return;
        }
    }
    AnimationState& state = *object.cachedState;
    state.SetTime(time);
    if (!forceSample) return;
    // Switched on just for this one sample and off again after it; an unforced call leaves switch
    // and weight alone.
    state.SetEnabled(true);
    state.SetWeight(1);
    animation->Sample();
    state.SetEnabled(false);
}

float MakeDescreetTime(float time, float framesPerSecond) {
    // The default rounding mode rounds halves to even.
    return std::nearbyint(time * framesPerSecond) / framesPerSecond;
}

float MakeFrameTime(int frame, float framesPerSecond, float fraction) {
    return (static_cast<float>(frame) + fraction) / framesPerSecond;
}

float R(int x) {
    // Unsigned arithmetic wraps at 32 bits as the noise wants, where signed overflow would be undefined.
    uint32_t n = static_cast<uint32_t>(x);
    n ^= n << 13;
    const uint32_t hashed = (n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
    // The mask leaves 31 bits, so the share lies between 0 and 1. For x = 0 the hash is
    // 1376312589, which gives about 0.359.
    return 1.0f - static_cast<float>(hashed) / 2147483647.0f;
}

float InterpolateNoise(float x) {
    // Floor, unlike a cast, also works below zero: -0.25 lies 0.75 of the way from R(-1) to R(0).
    const float whole = std::floor(x);
    const int at = static_cast<int>(whole);
    return Lerp(R(at), R(at + 1), x - whole);
}

float Noise1D(float x) {
    float sum = 0, weights = 0, weight = 1, scale = 1;
    for (int k = 0; k < 4; ++k) {
        sum += weight * InterpolateNoise(scale * x);
        weights += weight;
        weight *= 0.75f;
        scale *= 2;
    }
    // The weights add up to 1 + 0.75 + 0.5625 + 0.421875 = 2.734375; dividing by them brings the
    // sum back to the range of one octave.
    return sum / weights;
}

}  // namespace zorb::BulletTime
