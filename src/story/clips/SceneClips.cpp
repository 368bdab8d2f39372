/*
 * Drives things beyond a single component from timeline time: the global time scale and gravity,
 * other cutscenes, whole scenes and an actor's place along a path. The environment clips save the
 * global value on entry, blend from it and restore it on leaving. The path clips snapshot the
 * actor on entry, compute its pose directly from the clip's time, so that scrubbing works in
 * either direction, and restore the snapshot on reverse. AdditiveScene is the asynchronous one: a
 * load can finish after time has left the clip, so what is wanted is tracked apart from what is
 * loaded.
 */
#include "story/clips/SceneClips.h"

#include "engine/assets/SceneLoader.h"
#include "engine/math/Scalar.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace zorb::StoryEditor {

void AnimateTimeScale::Describe(Type<AnimateTimeScale>& type) {
    type.Attribute("Menu", "Environment").Field("timeScale", &AnimateTimeScale::timeScale);
}

void AnimateTimeScale::OnEnter() {
    original_ = Time::TimeScale();
}

void AnimateTimeScale::OnUpdate(float time) {
    // Kept at zero or above, whatever the target: from 1 toward -1 at a clip weight of 0.75 the
    // blend gives -0.5, and 0 is set.
    Time::SetTimeScale(std::max(0.0f, Lerp(original_, timeScale, GetClipWeight(time))));
}

void AnimateTimeScale::OnReverse() {
    Time::SetTimeScale(original_);
}

void AnimateGravity::Describe(Type<AnimateGravity>& type) {
    type.Attribute("Menu", "Environment").Field("gravity", &AnimateGravity::gravity);
}

void AnimateGravity::OnEnter() {
    original_ = Physics::Gravity();
}

void AnimateGravity::OnUpdate(float time) {
    Physics::SetGravity(Lerp(original_, gravity, GetClipWeight(time)));
}

void AnimateGravity::OnReverse() {
    Physics::SetGravity(original_);
}

EasySlowMotion::EasySlowMotion() {
    timeScale = 0.2f;
    setLength(1);
    setBlendIn(0.1f);
    setBlendOut(0.1f);
}

void SubCutscene::Describe(Type<SubCutscene>& type) {
    type.Attribute("Menu", "Composition").Field("cutscene", &SubCutscene::cutscene);
}

bool SubCutscene::isValid() const {
    // A cutscene that contained itself would sample itself without end. The cast gives both
    // pointers the same type for the comparison.
    return cutscene && static_cast<IDirector*>(cutscene.Get()) != root();
}

void SubCutscene::OnUpdate(float time, float) {
    cutscene->Sample(time);
}

void SubCutscene::OnReverse() {
    // Leaves the inner cutscene at its start, as this clip's own time is now before its beginning.
    cutscene->Sample(0);
}

void AdditiveScene::Describe(Type<AdditiveScene>& type) {
    type.Attribute("Menu", "Composition")
        .Field("sceneName", &AdditiveScene::sceneName)
        .Field("updateCutscenes", &AdditiveScene::updateCutscenes)
        .Field("timeOffset", &AdditiveScene::timeOffset);
}

Ref<Scene> AdditiveScene::LoadedScene() const {
    // Null while a load is under way and also once time has left the clip, so callers never get a
    // scene that is about to close.
    return wanted_ && !loading_ ? scene_ : nullptr;
}

// Records the wish first, then starts a load only if none is running and no scene is held. If time
// enters, rewinds out and enters again during one load, wanted_ goes true, false, true, and the
// single load is kept when it lands.
void AdditiveScene::Load() {
    if (std::exchange(wanted_, true) || loading_ || scene_) return;  // A load under way serves again.
    loading_ = SceneLoader::LoadScene(sceneName, LoadSceneMode::Additive);
    loading_->completed.Add(*this, [this](const Ref<AsyncOperation>&) { Landed(); });
}

void AdditiveScene::Unload() {
    if (!std::exchange(wanted_, false) || loading_) return;  // A load under way is closed when it lands.
    Close();
}

// Settles the load against the present wish: the scene is kept if time is still in the clip, or
// closed at once if it has left. If no scene of the name is found, scene_ stays null and OnUpdate
// does nothing.
void AdditiveScene::Landed() {
    loading_ = nullptr;
    // The load opens the scene just before it completes, so the newest of the name is this clip's.
    const auto& scenes = SceneManager::Scenes();
    const auto newest = std::find_if(scenes.rbegin(), scenes.rend(), [&](const Ref<Scene>& scene) {
        return scene && scene->Name() == sceneName;
    });
    scene_ = newest == scenes.rend() ? nullptr : *newest;
    if (!wanted_) Close();
}

void AdditiveScene::Close() {
    // Emptied before unloading, so that a second Close finds nothing to do and a later Load can
    // open the scene again.
    const Ref<Scene> scene = std::exchange(scene_, nullptr);
    // The game may have closed it already.
    if (scene && std::ranges::find(SceneManager::Scenes(), scene) != SceneManager::Scenes().end())
        SceneManager::UnloadSceneAsync(*scene);
}

void AdditiveScene::OnEnter() {
    Load();
}

void AdditiveScene::OnUpdate(float time) {
    if (!updateCutscenes) return;
    const Ref<Scene> scene = LoadedScene();
    // Updates before the scene lands are skipped. The first one after it samples the current time,
    // so nothing has to be caught up.
    if (!scene) return;
    for (Transform* rootObject : scene->Roots()) {
        if (const auto cutscene = rootObject->GetSceneObject().GetComponent<Cutscene>()) {
            // At time 2 with an offset of 1.5, the cutscene is sampled at 3.5.
            cutscene->Sample(time + timeOffset);
        }
    }
}

void AdditiveScene::OnExit() {
    // With a length of 0 the scene outlives the clip, so OnReverseEnter has nothing to load again.
    // OnReverse unloads it in both cases.
    if (length() > 0) Unload();
}

void AdditiveScene::OnReverseEnter() {
    if (length() > 0) Load();
}

void FollowPath::Describe(Type<FollowPath>& type) {
    type.Attribute("Menu", "Paths")
        .Field("path", &FollowPath::path)
        .Field("useSpeed", &FollowPath::useSpeed)
        .Field("speed", &FollowPath::speed)
        .Field("faceForward", &FollowPath::faceForward);
}

void FollowPath::OnEnter() {
    start_.Take(Actor());
}

void FollowPath::OnUpdate(float time) {
    const float pathLength = path->length();
    // A clip without length puts the actor at the path's end at once.
    float share = length() > 0 ? time / length() : 1;
    // Speed replaces the clip's length here: on a path of 10 units at speed 2, time 2 gives a
    // share of 0.4. The end is reached at time 5, and the clamp below holds the actor there.
    if (useSpeed) share = pathLength > 0 ? time * speed / pathLength : 1;
    share = Clamp01(share);
    Transform& transform = Actor().GetTransform();
    const Vector3 point = path->GetPointAt(share);
    if (faceForward) {
        // The direction comes from a point 1% further along. At the end both points coincide, and
        // the actor keeps its last rotation, since a zero vector has no direction.
        const Vector3 ahead = path->GetPointAt(std::min(1.0f, share + 0.01f)) - point;
        if (glm::length(ahead) > 1e-6f) transform.SetRotation(LookRotation(ahead));
    }
    transform.SetPosition(point);
}

void FollowPath::OnReverse() {
    start_.Restore(Actor());
}

void PathfindTo::Describe(Type<PathfindTo>& type) {
    type.Attribute("Menu", "Paths")
        .Field("targetPosition", &PathfindTo::targetPosition)
        .Field("space", &PathfindTo::space)
        .Field("speed", &PathfindTo::speed)
        .Field("areaMask", &PathfindTo::areaMask);
}

// Until OnInitialize has found a way, and with a speed of zero or less, this falls back to the
// length set on the clip. A way of 12 units at speed 3 lasts 4 seconds.
float PathfindTo::length() const {
    if (corners_.size() < 2 || speed <= 0) return TimedActorClip::length();
    return StoryEditorPath::GetLength(corners_) / speed;
}

bool PathfindTo::OnInitialize() {
    // Drops the way of an earlier play, so that a failed search leaves no old corners for length()
    // to measure.
    corners_.clear();
    const auto path = New<NavMeshPath>();
    // The way starts where the actor stands at initialization, not where it stands when time
    // enters the clip.
    const Vector3 from = actor()->GetTransform().Position(), to = TransformPoint(targetPosition, space);
    const bool found = NavMesh::CalculatePath(from, to, areaMask, *path);
    // A way that only gets part of the distance counts as failure too.
    if (!found || path->status != NavMeshPathStatus::PathComplete || path->corners.size() < 2) {
        Log::Warning("PathfindTo: no way for '{}' to ({}, {}, {})", actor()->Name(), to.x, to.y, to.z);
        return false;
    }
    corners_ = path->corners;
    return true;
}

void PathfindTo::OnEnter() {
    start_.Take(Actor());
}

void PathfindTo::OnUpdate(float time) {
    const float span = length();
    const float share = span > 0 ? Clamp01(time / span) : 1;
    Transform& transform = Actor().GetTransform();
    const Vector3 point = StoryEditorPath::GetPoint(share, corners_);
    const Vector3 ahead = StoryEditorPath::GetPoint(std::min(1.0f, share + 0.01f), corners_) - point;
    // Height is left out of the facing, so the actor stays upright on slopes. A purely vertical
    // step keeps the last rotation.
    if (glm::length(Vector3(ahead.x, 0, ahead.z)) > 1e-6f)
        transform.SetRotation(LookRotation({ahead.x, 0, ahead.z}));
    transform.SetPosition(point);
}

void PathfindTo::OnReverse() {
    start_.Restore(Actor());
}

void AnimateOnPath::Describe(Type<AnimateOnPath>& type) {
    type.Attribute("Menu", "Paths")
        .Field("path", &AnimateOnPath::path)
        .Field("lookAtPosition", &AnimateOnPath::lookAtPosition)
        .Field("space", &AnimateOnPath::space)
        .Field("interpolation", &AnimateOnPath::interpolation);
}

void AnimateOnPath::OnEnter() {
    start_.Take(Actor());
}

void AnimateOnPath::OnUpdate(float time) {
    const float share = Easing::Ease(interpolation, length() > 0 ? time / length() : 1);
    Transform& transform = Actor().GetTransform();
    transform.SetPosition(path->GetPointAt(share));
    // Measured after the move, so that the actor faces the target from its new place.
    const Vector3 toward = TransformPoint(lookAtPosition, space) - transform.Position();
    if (glm::length(toward) > 1e-6f) transform.SetRotation(LookRotation(toward));
}

void AnimateOnPath::OnReverse() {
    start_.Restore(Actor());
}

void AnimateProperties::Describe(Type<AnimateProperties>& type) {
    type.Attribute("Menu", "");
}

bool AnimateProperties::OnInitialize() {
    return static_cast<bool>(actor());
}

}  // namespace zorb::StoryEditor
