#include "story/StoryTypes.h"

#include "story/Cutscene.h"
#include "story/StoryEditorPath.h"
#include "story/game/StoryActionClip.h"

namespace zorb::StoryEditor {

void RegisterStoryTypes() {
    RegisterTypes<Cutscene, CutsceneGroup, ActorGroup, DirectorGroup, CutsceneTrack, ActionTrack, PropertiesTrack,
                  ActorActionTrack, DirectorActionTrack, ActorPropertiesTrack, DirectorPropertiesTrack,
                  AnimationTrack, AnimatorTrack, AlembicTrack, AudioTrack, ActorAudioTrack, DirectorAudioTrack,
                  ActionClip, ActorActionClip, DirectorActionClip, StoryEditorPath, BezierPath, BezierPoint>();
    RegisterStoryActionClips();
}

}  // namespace zorb::StoryEditor
