/*
 * Prepares a group's actor for playback and puts it back when time rewinds. `Validate` must link
 * the director first, because without one `Enter` and `Update` do nothing. `Enter` then either
 * hides the actor behind a copy or records its pose, and `Reverse` undoes whichever was done,
 * relying on the actor, copy and snapshot that `Enter` left in the members. In between, `Update`
 * reports the sections that time passes. While the director re-samples, all three leave actor and
 * listeners alone.
 */
#include "story/CutsceneGroup.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "story/Cutscene.h"

namespace zorb::StoryEditor {

void Section::Describe(Type<Section>& type) {
    type.Field("_UID", &Section::_UID)
        .Field("_name", &Section::_name)
        .Field("_time", &Section::_time)
        .Field("_color", &Section::_color)
        .Field("_colorizeBackground", &Section::_colorizeBackground);
}

void ActorSnapshot::Take(SceneObject& actor) {
    const Transform& transform = actor.GetTransform();
    taken = true;
    active = actor.ActiveSelf();
    parent = transform.Parent();
    localPosition = transform.LocalPosition();
    localRotation = transform.LocalRotation();
    localScale = transform.LocalScale();
}

void ActorSnapshot::Restore(SceneObject& actor) const {
    if (!taken) return;
    Transform& transform = actor.GetTransform();
    // The parent goes back first, since the saved position, rotation and scale are relative to it.
    if (transform.Parent() != parent.Get()) transform.SetParent(parent, false);
    transform.SetLocalPosition(localPosition);
    transform.SetLocalRotation(localRotation);
    transform.SetLocalScale(localScale);
    actor.SetActive(active);
}

void CutsceneGroup::Describe(Type<CutsceneGroup>& type) {
    // `_tracks` is derived data: `Validate` rebuilds it from the child objects.
    type.Field("_sections", &CutsceneGroup::_sections)
        .Field("_isCollapsed", &CutsceneGroup::_isCollapsed)
        .Field("_active", &CutsceneGroup::_active)
        .Field("_tracks", &CutsceneGroup::_tracks)
        .Unsaved()
        .Property("name", &CutsceneGroup::name)
        .Property("actor", &CutsceneGroup::actor)
        .Property("originalActor", &CutsceneGroup::originalActor);
}

std::vector<IDirectable*> CutsceneGroup::children() const {
    std::vector<IDirectable*> tracks;
    for (const auto& track : _tracks) {
        if (track) tracks.push_back(track.Get());
    }
    return tracks;
}

float CutsceneGroup::endTime() const {
    const IDirector* director = root();
    // Gives 0 until `Validate` has linked a director.
    return director ? director->length() : 0;
}

void CutsceneGroup::Validate(IDirector& root, IDirectable*) {
    // The director must also be a `Component`; the reference cast throws `std::bad_cast` for any
    // other.
    root_ = DirectableLink<IDirector>(dynamic_cast<Component&>(root), root);
    _tracks.clear();
    for (Transform* child : GetTransform().Children()) {
        for (auto& track : child->GetSceneObject().GetComponents<CutsceneTrack>()) {
            track->Validate(root, this);
            // Its place among the tracks of its kind before it.
            track->layerOrder = static_cast<int>(std::ranges::count_if(
                _tracks, [&](const auto& earlier) { return typeid(*earlier) == typeid(*track); }));
            // Appended after the count, so a track never counts itself: two tracks of one type and
            // then one of another get orders 0, 1 and 0.
            _tracks.push_back(track);
        }
    }
}

void CutsceneGroup::Enter() {
    const IDirector* director = root();
    // Entering again during a re-sample would make a second copy, or record the already changed
    // pose as the original one.
    if (!director || director->isReSampleFrame()) return;
    originalActor_ = actor();
    if (!originalActor_) return;
    if (referenceMode() == ActorReferenceMode::UseInstanceHideOriginal) {
        instance_ = Instantiate(*originalActor_);
        instance_->MoveToScene(director->context().GetScene());
        instance_->GetTransform().SetPosition(originalActor_->GetTransform().Position());
        instance_->GetTransform().SetRotation(originalActor_->GetTransform().Rotation());
        originalActor_->SetActive(false);
        return;
    }
    // Taken before the move below, so that `Reverse` gives back the pose from before the timeline.
    snapshot_.Take(*originalActor_);
    if (initialTransformation() == ActorInitialTransformation::UseLocal) {
        Transform& transform = originalActor_->GetTransform();
        const Transform& space = director->context().GetTransform();
        // The initial pose is relative to the director's object: with that at (10, 0, 0),
        // unrotated and unscaled, a local (1, 0, 0) puts the actor at (11, 0, 0).
        transform.SetPosition(space.TransformPoint(initialLocalPosition()));
        transform.SetRotation(space.Rotation() * FromEuler(initialLocalRotation()));
    }
}

void CutsceneGroup::Update(float time, float previousTime) {
    IDirector* director = root();
    if (!director || director->isReSampleFrame() || _sections.empty()) return;
    auto* cutscene = dynamic_cast<Cutscene*>(director);
    for (const Section& section : _sections) {
        // The start is excluded and the end included, so adjoining steps report a section once:
        // one at 5 is raised by the step from 4.9 to 5, not by that from 5 to 5.1. A backward step
        // raises none.
        if (!(previousTime < section._time && section._time <= time)) continue;
        if (OnSectionReached) OnSectionReached(section);
        if (cutscene && cutscene->OnSectionReached) cutscene->OnSectionReached(section);
    }
}

void CutsceneGroup::Reverse() {
    const IDirector* director = root();
    if (director && director->isReSampleFrame()) return;
    // A copy exists only if `Enter` took the hiding branch, which records no snapshot.
    if (instance_) {
        EngineObject::Destroy(instance_);
        instance_ = nullptr;
        if (originalActor_) originalActor_->SetActive(true);
        return;
    }
    if (originalActor_) snapshot_.Restore(*originalActor_);
    // Marks the snapshot as used, so a further `Reverse` without an `Enter` can't bring back an
    // old pose.
    snapshot_.taken = false;
}

void CutsceneGroup::OnDestroyed() {
    // `Enter` doesn't attach the copy to this group's object, so it has to be destroyed
    // explicitly.
    if (instance_) EngineObject::Destroy(instance_);
}

}  // namespace zorb::StoryEditor
