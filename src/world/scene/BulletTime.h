#pragma once

#include <optional>
#include <span>

#include "engine/base/Delegate.h"
#include "engine/math/Random.h"

namespace zorb {

class Animation;
class AnimationState;
class SceneObject;

/// The playback clock of scripted cinematic shots: it advances once a frame and, with a shot script, maps the
/// playback time onto ranges of frames of the source animation, so that a shot may replay or skip parts.
/// Also quantises times to frames and makes smooth one-dimensional noise. Main thread only; its state lasts
/// for one run of the engine.
namespace BulletTime {

/// Source frames `from` to `to`, both included.
struct ScriptEntry {
    int from = 0;
    int to = 0;
};

inline constexpr float defaultFrameRate = 30;

float frameRate();
void setFrameRate(float framesPerSecond);
float invFrameRate();

/// Source time, after the shot script's mapping.
float time();
double highPrecisionTime();
/// The engine's frame time while playing, else the one given for editing.
float deltaTime();
void setEditingDeltaTime(float seconds);

double playbackTime();
void setPlaybackTime(double seconds);
float playhead();
void setPlayhead(float share);
float duration();
/// Stays positive.
void setDuration(float seconds);

void setPlaybackScript(std::optional<std::vector<ScriptEntry>> script);
bool hasPlaybackScript();
/// The source time jumped this frame, from one script entry to another.
bool timeJump();
int activeScriptEntry();

float frameDescreetTime();
int frame();
float frameFraction();
/// Minutes and seconds of the playhead, as "m:ss".
std::string TimeCode();

/// Advances once a frame, whatever the number of calls.
void Refresh();
void Restart();
void addRestartListener(const Action<>& listener);

/// round(t × fps) / fps, ties to even.
float MakeDescreetTime(float time, float framesPerSecond);
float MakeFrameTime(int frame, float framesPerSecond, float fraction);

/// Flags for the users of the clock; the clock itself reads neither.
bool paused();
void setPaused(bool paused);
bool allowCameraTriggers();
void setAllowCameraTriggers(bool allow);

/// The engine runs but does not play.
bool isEditing();
/// True once, at the first read after the animations were sampled while playing and playing has ended.
bool justFinishedPlaying();

/// A legacy animation that the clock poses, with the state of its default clip once found.
struct AnimatedObject {
    Ref<Animation> animation;
    Ref<AnimationState> cachedState;
    std::string clipName;
    bool restoreMaterials = false;
};

/// Every enabled legacy animation under the root (none: in the whole scene) that has a clip and plays by
/// itself.
std::vector<AnimatedObject> CollectAnimatedObjects(const Ref<SceneObject>& root);
/// The longest state among them, in seconds.
float GetAnimationLength(std::span<const AnimatedObject> objects);
/// Poses each at the clock's source time.
void SampleAnimation(std::span<AnimatedObject> objects, bool forceSample);
/// Sets the state's time; forced, it also poses the objects now, with the state alone at full weight.
void SampleAnimation(AnimatedObject& object, float time, bool forceSample);

/// A uniformly chosen element; none for an empty array.
template <class T>
std::optional<T> RandomFromArray(std::span<const T> array) {
    if (array.empty()) return std::nullopt;
    return array[Random::Range(0, static_cast<int>(array.size()))];
}

/// Hash noise in [0, 1] of an integer, wrapping at 32 bits.
float R(int x);
float InterpolateNoise(float x);
/// Four octaves of interpolated noise, each 0.75 of the one before, in [0, 1].
float Noise1D(float x);

}  // namespace BulletTime

/// Where captured shots go.
namespace BulletTimeCapture {
inline constexpr std::string_view CaptureDir = "Capture";
}

}  // namespace zorb
