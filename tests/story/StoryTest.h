#pragma once

#include "story/Cutscene.h"
#include "story/StoryTypes.h"
#include "support/ScriptTest.h"

namespace zorb::StoryEditor {

/// The fixture of timeline tests: a cutscene of one actor group with one action track, an actor, and a bare
/// script state.
class StoryTest : public ScriptTest {
public:
    Ref<Cutscene> cutscene;
    Ref<ActorGroup> group;
    Ref<CutsceneTrack> track;
    Ref<SceneObject> actor = New<SceneObject>("Actor");

    StoryTest() {
        RegisterStoryTypes();
        cutscene = Spawn<Cutscene>();
        cutscene->setLength(10);
        group = AddGroup<ActorGroup>("Actor Group");
        group->_actor = actor;
        track = AddTrack<ActorActionTrack>(*group);
    }

    template <class G>
    Ref<G> AddGroup(std::string name) {
        const auto object = New<SceneObject>(std::move(name));
        object->GetTransform().SetParent(&cutscene->_groupsRoot->GetTransform(), false);
        return object->template AddComponent<G>();
    }

    template <class T>
    Ref<T> AddTrack(CutsceneGroup& owner) {
        const auto object = New<SceneObject>(TypeOf<T>().Name());
        object->GetTransform().SetParent(&owner.GetTransform(), false);
        return object->template AddComponent<T>();
    }

    /// A clip of class C on the track, starting at that time.
    template <class C>
    Ref<C> AddClip(float start, CutsceneTrack* on = nullptr) {
        const auto object = New<SceneObject>(TypeOf<C>().Name());
        object->GetTransform().SetParent(&(on ? *on : *track).GetTransform(), false);
        const auto clip = object->template AddComponent<C>();
        clip->setStartTime(start);
        return clip;
    }
};

}  // namespace zorb::StoryEditor
