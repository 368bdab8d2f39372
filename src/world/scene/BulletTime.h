#pragma once

#include <optional>

#include "engine/base/Delegate.h"

namespace zorb {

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
