#pragma once

#include "engine/audio/AudioClip.h"

/// Records one microphone at a time into a clip of one channel.
namespace zorb::Microphone {

/// The default one first. A headless run has none.
std::vector<std::string> Devices();

/// Ends any recording and starts one into a new clip of that length, which fills as the frames go by. An
/// empty name means the default microphone. Recording stops by itself when the clip is full. Throws when
/// the microphone cannot be opened.
Ref<AudioClip> Start(const std::string& device, int seconds, int frequency);
void End();
bool IsRecording();

/// How many samples the last recording has taken in, up to this moment.
int Position();

/// Fills the start of the buffer with the samples that have arrived, and gives their number.
using Feed = std::function<size_t(std::span<float> buffer)>;

/// For this run: a microphone that is a function, listed before the system's.
void AddDevice(std::string name, Feed feed);

}  // namespace zorb::Microphone
