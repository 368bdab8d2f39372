/*
 * Registers the shared clip fields and switches listed objects on or off, remembering their
 * earlier states for a run back in time.
 */
#include "story/clips/ClipBases.h"

namespace zorb::StoryEditor {

// Blend setters clamp to the current length, so a blend of 3 set while the length is still 1
// becomes 1.
void TimedActorClip::Describe(Type<TimedActorClip>& type) {
    type.Property("_length", &TimedActorClip::length, &TimedActorClip::setLength)
        .Property("_blendIn", &TimedActorClip::blendIn, &TimedActorClip::setBlendIn)
        .Property("_blendOut", &TimedActorClip::blendOut, &TimedActorClip::setBlendOut);
}

void SwitchObjectsClip::Describe(Type<SwitchObjectsClip>& type) {
    type.Field("targetObjects", &SwitchObjectsClip::targetObjects);
}

void SwitchObjectsClip::OnEnter() {
    saved_.clear();
    for (const auto& object : targetObjects) {
        if (!object) continue;
        // Read before the switch, which would overwrite it, and stored with its object so that
        // skipped null entries cannot shift the states.
        saved_.emplace_back(object, object->ActiveSelf());
        object->SetActive(Wanted());
    }
}

void SwitchObjectsClip::OnReverse() {
    for (const auto& [object, active] : saved_) {
        if (object) object->SetActive(active);
    }
    saved_.clear();
}

}  // namespace zorb::StoryEditor
