/*
 * Hands the timeline's classes to the engine's type registry. One function does it in a run of
 * RegisterTypes calls, each taking a family of classes as template arguments: the core with its
 * tracks, then the clips that move, switch, message, time and animate things, then cameras with
 * overlays, and rendering. It keeps no state of its own, and its last call passes on to
 * RegisterStoryActionClips for a further set. A class is registered here by standing in one of
 * these lists, so a new clip or track needs its entry added.
 */
#include "story/StoryTypes.h"

#include "story/Cutscene.h"
#include "story/CutsceneLaunchers.h"
#include "story/StoryEditorPath.h"
#include "story/camera/CameraTrack.h"
#include "story/camera/DirectorCamera.h"
#include "story/clips/AnimationClips.h"
#include "story/clips/AudioClips.h"
#include "story/clips/CharacterClips.h"
#include "story/clips/EventClips.h"
#include "story/clips/LightingClips.h"
#include "story/clips/ObjectClips.h"
#include "story/clips/RendererClips.h"
#include "story/clips/SceneClips.h"
#include "story/clips/SpriteClips.h"
#include "story/clips/TransformClips.h"
#include "story/game/StoryActionClip.h"
#include "story/gui/RenderingClips.h"
#include "story/gui/ScreenCapture.h"

namespace zorb::StoryEditor {

void RegisterStoryTypes() {
    // StoryEditorPath is abstract, since its length and GetPointAt are pure virtual, yet it stands
    // beside BezierPath, which implements them: the lists hold bases as well as classes that can
    // be made.
    RegisterTypes<Cutscene, CutsceneGroup, ActorGroup, DirectorGroup, CutsceneTrack, ActionTrack,
                  PropertiesTrack, ActorActionTrack, DirectorActionTrack, ActorPropertiesTrack,
                  DirectorPropertiesTrack, AnimationTrack, AnimatorTrack, AlembicTrack, AudioTrack,
                  ActorAudioTrack, DirectorAudioTrack, ActionClip, ActorActionClip, DirectorActionClip,
                  StoryEditorPath, BezierPath, BezierPoint, CutsceneLauncher, PlayCutsceneOnStart,
                  PlayCutsceneOnClick, PlayCutsceneOnTrigger, CutsceneSequencePlayer>();
    RegisterTypes<TimedActorClip, TimedDirectorClip, MoveBy, MoveTo, RotateBy, RotateTo, RotateAround,
                  ScaleBy, ScaleTo, LookAt, MatchTransformsToTarget, SetTransformParent, SetParentTemporary,
                  SetTransformValues, AttachObject>();
    RegisterTypes<SetActorActiveState, SetBehavioursActiveState, DestroyGameObjects,
                  DirectorDisableGameObjects, DirectorEnableGameObjects, InstantiateObject>();
    // Each SendMessageOf<T> is a separate class to the compiler, so each payload type has its own
    // entry, once for SendMessageOf and once for SendGlobalMessageOf.
    RegisterTypes<SendMessage, SendMessageOf<bool>, SendMessageOf<float>, SendMessageOf<int>,
                  SendMessageOf<Ref<EngineObject>>, SendMessageOf<std::string>, SendGlobalMessage,
                  SendGlobalMessageOf<bool>, SendGlobalMessageOf<float>, SendGlobalMessageOf<int>,
                  SendGlobalMessageOf<Ref<EngineObject>>, SendGlobalMessageOf<std::string>, RaiseRavelEvent,
                  DebugLog, PauseCutscene>();
    RegisterTypes<AnimateTimeScale, EasySlowMotion, SubCutscene, FollowPath, AnimateOnPath, AnimateProperties,
                  PlayAudio, AnimateGravity, SimpleGrounder, AdditiveScene, PathfindTo>();
    // AnimatorGoalClip is the abstract base of the two IK clips. The parameter clips are listed by
    // their concrete names, not by the template they share.
    RegisterTypes<PlayAnimationClip, AnimateBoolParameter, AnimateIntegerParameter, AnimateFloatParameter,
                  AnimateLayerWeight, AnimateTrigger, CrossFadeState, AnimatorGoalClip, AnimateLimbIK,
                  AnimateLookAtIK>();
    RegisterTypes<ShotCamera, GameCamera, DirectorCamera, DirectorGUI, CameraTrack, CameraShot, OverlayClip,
                  ScreenFader, Captions, OverlayText, OverlayTexture, ScreenCapture>();
    RegisterTypes<AnimateMaterialColor, AnimateMaterialFloat, AnimateMaterialTexture, ScrollMaterialTexture,
                  SetMaterial, SetMaterialTexture, AnimateActorVisibility, SetActorVisibilityTemporary,
                  AnimateBlendShape, Character, CharacterExpression, CharacterLookAt, AnimateAmbientLighting,
                  AnimateFog, SetSprite, SpriteFlipbook, SampleParticleSystem>();
    RegisterStoryActionClips();
}

}  // namespace zorb::StoryEditor
