/*
 * Reads a tree of groups and its snapshots from JSON into flat lists, and turns decibel levels
 * into a gain factor. Parents and handles refer to groups by index, and a snapshot's levels run
 * parallel to `groups_`, so the groups are read first and neither list is reordered afterwards.
 * `FadeTo` only records a fade's ends and timing; the level is worked out from unscaled time when
 * `AudioMixerGroup::Gain` or `GetLevel` asks for it.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/scene/Time.h"

namespace zorb {
namespace {

float ToLevel(double decibels) {
    return static_cast<float>(Clamp(decibels, AudioMixer::silence, AudioMixer::loudest));
}

/// The object that stands for the entry of that name: the same one for as long as anybody holds it.
template <class Handle>
Ref<Handle> HandleOf(AudioMixer& mixer, auto& entries, std::string_view name) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name != name) continue;
        if (entries[i].handle) return entries[i].handle.Lock();
        const auto handle = New<Handle>(mixer, i);
        handle->SetName(entries[i].name);
        // The mixer's side stays weak because the handle holds the mixer by `Ref`; a strong one
        // here would make a cycle.
        entries[i].handle = handle;
        return handle;
    }
    return nullptr;
}

}  // namespace

AudioMixer::AudioMixer(const Value& description) {
    AddGroups(description["groups"], std::nullopt);
    if (const Value* snapshots = description.Find("snapshots")) {
        for (const auto& [name, levels] : snapshots->AsRecord()) AddSnapshot(name, levels);
    }
}

void AudioMixer::AddGroups(const Value& groups, std::optional<size_t> parent) {
    for (const Value& group : groups.AsList()) {
        const std::string& name = group["name"].AsText();
        // Names must be unique in the whole tree, not just among siblings, since `IndexOf`
        // searches the flat list.
        if (std::ranges::count(groups_, name, &Group::name) > 0) {
            throw Error(ErrorKind::Format, "two mixer groups are named \"{}\"", name);
        }
        const float level = group.Find("level") ? ToLevel(group["level"].AsNumber()) : 0;
        groups_.push_back({name, parent, level, level});
        if (const Value* children = group.Find("groups")) AddGroups(*children, groups_.size() - 1);
    }
}

void AudioMixer::AddSnapshot(std::string name, const Value& levels) {
    Snapshot snapshot{std::move(name)};
    // Groups that the snapshot leaves out take their level from the file, as no fade has run yet.
    for (const Group& group : groups_) snapshot.levels.push_back(group.toLevel);
    for (const auto& [group, level] : levels.AsRecord()) {
        snapshot.levels[IndexOf(group)] = ToLevel(level.AsNumber());
    }
    snapshots_.push_back(std::move(snapshot));
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    return HandleOf<AudioMixerGroup>(*this, groups_, name);
}

Ref<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) {
    return HandleOf<AudioMixerSnapshot>(*this, snapshots_, name);
}

std::vector<std::string> AudioMixer::GroupNames() const {
    std::vector<std::string> names;
    for (const Group& group : groups_) names.push_back(group.name);
    return names;
}

void AudioMixer::SetLevel(std::string_view group, float decibels) {
    groups_[IndexOf(group)].fixedLevel = ToLevel(decibels);
}

size_t AudioMixer::IndexOf(std::string_view group) const {
    const auto found = std::ranges::find(groups_, group, &Group::name);
    if (found == groups_.end()) throw Error(ErrorKind::Argument, "there is no mixer group \"{}\"", group);
    return found - groups_.begin();
}

float AudioMixer::LevelOf(size_t group) const {
    // A fade runs on beneath a fixed level, so a reset lands where the fade has got to by then.
    return groups_[group].fixedLevel.value_or(FadedLevelOf(groups_[group]));
}

float AudioMixer::FadedLevelOf(const Group& group) const {
    // Also keeps a zero length out of the division below.
    if (!(fadeLength_ > 0)) return group.toLevel;
    return Lerp(group.fromLevel, group.toLevel, (Time::UnscaledNow() - fadeStart_) / fadeLength_);
}

void AudioMixer::FadeTo(size_t snapshot, float seconds) {
    for (size_t i = 0; i < groups_.size(); ++i) {
        // Read before the target and timing are overwritten, so that a fade cut short continues
        // from its present level without a jump.
        groups_[i].fromLevel = FadedLevelOf(groups_[i]);
        groups_[i].toLevel = snapshots_[snapshot].levels[i];
    }
    fadeStart_ = Time::UnscaledNow();
    fadeLength_ = seconds;
}

// Decibels add up along the path to the root: -6 below a parent at -14 makes -20, a factor of 0.1.
// One silent group mutes the whole path, whatever the others add, and the cap applies to the sum.
float AudioMixerGroup::Gain() const {
    if (!mixer_) return 1;
    float decibels = 0;
    for (std::optional<size_t> group = index_; group; group = mixer_->groups_[*group].parent) {
        const float level = mixer_->LevelOf(*group);
        if (level <= AudioMixer::silence) return 0;
        decibels += level;
    }
    return std::pow(10.0f, std::min(decibels, AudioMixer::loudest) / 20);
}

}  // namespace zorb
