/*
 * Places a copy of a block's effect template under the block and passes showing and removal on to
 * the blocks nested in it. The copy is recognised by its name alone, so showing and removing must
 * agree on that name. The other components here keep a list of live markers that can destroy their
 * own tree, and switch check points on and off.
 */
#include "world/scene/SceneBlock.h"

#include "engine/base/PerRun.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void SceneBlock::Describe(Type<SceneBlock>& type) {
    type.Field("effect", &SceneBlock::effect);
}

std::vector<Ref<SceneBlock>> SceneBlock::Descendants() const {
    std::vector<Ref<SceneBlock>> blocks = GetSceneObject().GetComponentsInChildren<SceneBlock>();
    std::erase(blocks, Ref<SceneBlock>(const_cast<SceneBlock*>(this)));
    return blocks;
}

void SceneBlock::RemoveOwnEffect() {
    if (!effect) return;
    for (Transform* child : GetTransform().Children()) {
        // A child that happens to bear the template's name is taken for the effect too. The loop
        // ends after the first match, since destroying a child changes the list being walked.
        if (child->GetSceneObject().Name() == effect->Name()) {
            SceneObject::DestroyImmediate(&child->GetSceneObject());
            return;
        }
    }
}

void SceneBlock::ShowOwnEffect() {
    if (!effect) return;
    RemoveOwnEffect();
    // Tested after the removal, so an inactive block loses its old effect and gets no new one.
    if (!GetSceneObject().ActiveInHierarchy()) return;
    const Ref<SceneObject> shown = Instantiate(*effect);
    // RemoveOwnEffect finds the copy by this name; under another name, copies would pile up with
    // repeated calls.
    shown->SetName(effect->Name());
    Transform& transform = shown->GetTransform();
    transform.SetParent(&GetTransform(), false);
    transform.SetLocalPosition(Vector3(0));
    transform.SetLocalScale(Vector3(1));
    transform.SetLocalRotation(FromEuler(1, 1, 1));
}

void SceneBlock::ShowEffect() {
    ShowOwnEffect();
    for (const Ref<SceneBlock>& block : Descendants()) {
        // A deeply nested block can be reached both from here and through its parent block;
        // ShowOwnEffect removes the earlier copy, so one remains.
        if (block) block->ShowEffect();
    }
}

void SceneBlock::DestoryEffect() {
    RemoveOwnEffect();
    for (const Ref<SceneBlock>& block : Descendants()) {
        if (block) block->DestoryEffect();
    }
}

namespace {
PerRun<std::vector<Ref<NotSaveToScene>>> unsaved;

void DestroyTree(Transform& transform) {
    // Destroying a child changes the parent's list, so a copy is walked. Children go before their
    // parent, the last one first: A with children B and D, and C under B, goes as D, C, B, A.
    const std::vector<Transform*> children(transform.Children().begin(), transform.Children().end());
    for (auto child = children.rbegin(); child != children.rend(); ++child) DestroyTree(**child);
    SceneObject::DestroyImmediate(&transform.GetSceneObject());
}
}  // namespace

std::vector<Ref<NotSaveToScene>>& NotSaveToScene::list() {
    return *unsaved;
}

void NotSaveToScene::OnCreated() {
    unsaved->push_back(this);
}

void NotSaveToScene::OnDestroyed() {
    if (auto* live = unsaved.IfMade()) std::erase(*live, Ref<NotSaveToScene>(this));
}

void NotSaveToScene::Destory() {
    DestroyTree(GetTransform());
}

void EditorCheckPoint::Describe(Type<EditorCheckPoint>& type) {
    type.Field("index", &EditorCheckPoint::index).Field("rush", &EditorCheckPoint::rush);
}

void EditorCheckPoint::Stop() {
    GetSceneObject().SetActive(false);
}

void EditorCheckPoint::Reset() {
    GetSceneObject().SetActive(true);
}

void EditorCheckPoint::OnEnabled() {
    for (const Ref<NavMeshObstacle>& obstacle : GetSceneObject().GetComponentsInChildren<NavMeshObstacle>()) {
        obstacle->carving = true;
    }
}

}  // namespace zorb
