#pragma once

#include "engine/scene/EngineObject.h"

namespace zorb {

class AudioMixerGroup;
class AudioMixerSnapshot;

/// A tree of volume controls, such as Master with Music and Effects below it, and named sets of their
/// levels. Levels are decibels: 0 leaves a sound as it is, -80 is silence.
class AudioMixer final : public EngineObject {
public:
    static constexpr float silence = -80;
    static constexpr float loudest = 20;

    /// From the JSON of a mixer file. Throws for a bad one.
    explicit AudioMixer(const Value& description);

    // None when there is no such name.
    Ref<AudioMixerGroup> FindGroup(std::string_view name);
    Ref<AudioMixerSnapshot> FindSnapshot(std::string_view name);
    std::vector<std::string> GroupNames() const;

    // These throw for an unknown group. A level that was set holds against snapshots until it is reset.
    float GetLevel(std::string_view group) const { return LevelOf(IndexOf(group)); }
    void SetLevel(std::string_view group, float decibels);
    void ResetLevel(std::string_view group) { groups_[IndexOf(group)].fixedLevel.reset(); }

private:
    friend class AudioMixerGroup;
    friend class AudioMixerSnapshot;

    struct Group {
        std::string name;
        std::optional<size_t> parent;
        float fromLevel;
        float toLevel;
        std::optional<float> fixedLevel;
        Weak<AudioMixerGroup> handle;
    };

    struct Snapshot {
        std::string name;
        std::vector<float> levels;  ///< By group.
        Weak<AudioMixerSnapshot> handle;
    };

    void AddGroups(const Value& groups, std::optional<size_t> parent);
    void AddSnapshot(std::string name, const Value& levels);
    size_t IndexOf(std::string_view group) const;
    float LevelOf(size_t group) const;
    float FadedLevelOf(const Group& group) const;
    void FadeTo(size_t snapshot, float seconds);

    std::vector<Group> groups_;
    std::vector<Snapshot> snapshots_;
    float fadeStart_ = 0;  ///< Unscaled time.
    float fadeLength_ = 0;
};

/// One control of a mixer, which sources play through.
class AudioMixerGroup final : public EngineObject {
public:
    AudioMixerGroup(AudioMixer& mixer, size_t index) : mixer_(&mixer), index_(index) {}

    const Ref<AudioMixer>& Mixer() const { return mixer_; }

    /// The factor that this group and those above it apply; 1 once the mixer is destroyed.
    float Gain() const;

private:
    Ref<AudioMixer> mixer_;
    size_t index_;
};

/// One named set of a mixer's levels.
class AudioMixerSnapshot final : public EngineObject {
public:
    AudioMixerSnapshot(AudioMixer& mixer, size_t index) : mixer_(&mixer), index_(index) {}

    const Ref<AudioMixer>& Mixer() const { return mixer_; }

    /// Fades the mixer to these levels over that much unscaled time.
    void TransitionTo(float seconds) { mixer_->FadeTo(index_, seconds); }

private:
    Ref<AudioMixer> mixer_;
    size_t index_;
};

}  // namespace zorb
