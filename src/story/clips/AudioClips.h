#pragma once

#include "engine/audio/AudioSource.h"
#include "story/clips/ClipBases.h"

namespace zorb::StoryEditor {

/// Plays a sound while time is inside the clip, kept in step with the timeline. A clip longer than its sound
/// loops it when `loop` is set, and is silent after its end otherwise; a shorter one cuts it. It plays
/// through a source of its own, on its track's actor (the cutscene's object on a director track), at the
/// track's volume.
class PlayAudio : public TimedActorClip {
public:
    Ref<AudioClip> audioClip;
    float volume = 1;
    bool loop = false;
    float clipOffset = 0;  ///< Seconds into the sound at the clip's start.
    std::string subtitlesText;

    static void Describe(Type<PlayAudio>& type);

    bool isValid() const override { return ActionClip::isValid() && audioClip; }

    /// The source while the clip sounds.
    const Ref<AudioSource>& Source() const { return source_; }

protected:
    bool OnInitialize() override;
    void OnEnter() override;
    void OnUpdate(float time, float previousTime) override;
    void OnExit() override { Silence(); }
    void OnReverse() override { Silence(); }
    void OnDestroyed() override;

private:
    /// Where in the sound that clip-local time falls; negative when it is silent there.
    float SoundTime(float time) const;
    void Silence();

    Ref<AudioSource> source_;
};

}  // namespace zorb::StoryEditor
