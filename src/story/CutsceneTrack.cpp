/*
 * Ties a track to the group above it and the clips below it. `Validate` stores the links to group
 * and director and collects the clips from the child objects. Actor and time range are not kept
 * here but asked of the group on each call, so they follow its changes. `AddAction` builds a clip
 * on a new child object and has the cutscene validate again.
 */
#include "story/CutsceneTrack.h"

#include "engine/base/Error.h"
#include "engine/scene/SceneObject.h"
#include "story/Cutscene.h"
#include "story/CutsceneGroup.h"

namespace zorb::StoryEditor {

void CutsceneTrack::Describe(Type<CutsceneTrack>& type) {
    type.Field("_name", &CutsceneTrack::_name)
        .Field("_color", &CutsceneTrack::_color)
        .Field("_active", &CutsceneTrack::_active)
        .Field("layerOrder", &CutsceneTrack::layerOrder)
        .Field("_actionClips", &CutsceneTrack::_actionClips)
        .Unsaved()
        .Property("name", &CutsceneTrack::name)
        .Property("isActive", &CutsceneTrack::isActive)
        .Property("actor", &CutsceneTrack::actor);
}

CutsceneGroup* CutsceneTrack::group() const {
    // The link exists once `Validate` has run with a group as parent. Until then the group is
    // looked up on the object directly above, and no further.
    if (CutsceneGroup* linked = parent_.Get()) return linked;
    const Transform* above = GetTransform().Parent();
    return above ? above->GetSceneObject().GetComponent<CutsceneGroup>().Get() : nullptr;
}

Ref<ActionClip> CutsceneTrack::AddAction(const TypeInfo& type, float time) {
    if (!type.IsA(TypeOf<ActionClip>()) || type.IsAbstract()) {
        throw Error(ErrorKind::Argument, "'{}' is not a kind of clip that can be added", type.Name());
    }
    // Both checks come before the object is created, so a rejected type or time leaves nothing
    // behind in the scene.
    RequireFinite(time, "a start time");
    const Ref<SceneObject> object = New<SceneObject>(type.Name());
    object->GetTransform().SetParent(&GetTransform(), false);
    const Ref<ActionClip> clip = static_cast<ActionClip*>(object->AddComponent(type).Get());
    // Set before `OnCreate`, so the clip's own setup can already rely on its start time.
    clip->setStartTime(time);
    clip->OnCreate();
    // A clip enters `_actionClips` only through `Validate`; with no cutscene above, it stays out
    // of the list until a later one.
    if (const Ref<Cutscene> cutscene = GetSceneObject().GetComponentInParent<Cutscene>(true))
        cutscene->Validate();
    return clip;
}

IDirectable* CutsceneTrack::parent() const {
    return group();
}

std::vector<IDirectable*> CutsceneTrack::children() const {
    std::vector<IDirectable*> clips;
    for (const auto& clip : _actionClips) {
        if (clip) clips.push_back(clip.Get());
    }
    return clips;
}

Ref<SceneObject> CutsceneTrack::actor() const {
    const CutsceneGroup* owner = group();
    return owner ? owner->actor() : nullptr;
}

bool CutsceneTrack::isActive() const {
    const CutsceneGroup* owner = group();
    // An inactive group switches off its tracks whatever their own flag says, and a track without
    // a group counts as inactive.
    return _active && owner && owner->isActive();
}

bool CutsceneTrack::isCollapsed() const {
    const CutsceneGroup* owner = group();
    return owner && owner->isCollapsed();
}

float CutsceneTrack::startTime() const {
    const CutsceneGroup* owner = group();
    return owner ? owner->startTime() : 0;
}

float CutsceneTrack::endTime() const {
    const CutsceneGroup* owner = group();
    // The group takes its end from the director, so in a cutscene of 20 seconds each linked track
    // spans 0 to 20.
    return owner ? owner->endTime() : 0;
}

void CutsceneTrack::Validate(IDirector& root, IDirectable* parent) {
    auto* owner = dynamic_cast<CutsceneGroup*>(parent);
    // A parent that isn't a `CutsceneGroup` clears the link, which sends `group` back to its
    // lookup.
    parent_ = owner ? DirectableLink<CutsceneGroup>(*owner, *owner) : DirectableLink<CutsceneGroup>();
    root_ = DirectableLink<IDirector>(dynamic_cast<Component&>(root), root);
    // Emptied first, since `Validate` runs repeatedly and would otherwise list the same clips
    // twice.
    _actionClips.clear();
    for (Transform* child : GetTransform().Children()) {
        for (auto& clip : child->GetSceneObject().GetComponents<ActionClip>()) {
            clip->Validate(root, this);
            _actionClips.push_back(clip);
        }
    }
}

}  // namespace zorb::StoryEditor
