/*
 * Walks the baked pieces of a scene in timed passes and keeps a state item by key for each piece
 * it meets. CheckVisibility creates the items and marks those in view as shown, while DeleteIdle
 * looks through the same map for idle ones. Both tasks suspend in the middle of a pass, so they
 * work on copies of what they walk. Destroying the loader deletes the content of the items and
 * empties the map.
 */
#include "world/scene/QuadTreeLoader.h"

#include "core/settings/GameSetting.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {

void QuadSubData::Describe(Type<QuadSubData>& type) {
    type.Field("prefabName", &QuadSubData::prefabName);
}

void QuadTreeData::Describe(Type<QuadTreeData>& type) {
    type.Field("boundsArea", &QuadTreeData::boundsArea)
        .Field("sceneName", &QuadTreeData::sceneName)
        .Field("prefabName", &QuadTreeData::prefabName)
        .Field("subData", &QuadTreeData::subData);
}

void QuadTreeSceneData::Describe(Type<QuadTreeSceneData>& type) {
    type.Field("data", &QuadTreeSceneData::data);
}

namespace {
float RealNow() {
    return static_cast<float>(Time::RealTimeSinceStartup());
}
}  // namespace

void QuadTreeLoadItem::ShowItem() {
    if (isShow) return;
    isShow = true;
    if (!go) LoadItem();
}

void QuadTreeLoadItem::LoadItem() {
    // Content comes from elsewhere; a piece being shown again is no longer deleted.
    if (!GameSetting::LoadByResource()) isDelete = false;
}

void QuadTreeLoadItem::HideItem() {
    if (isShow) lastUseTime = RealNow();
}

void QuadTreeLoadItem::DeleteItem() {
    if (isDelete) return;
    if (loading.IsRunning()) loading.Stop();
    if (go) SceneObject::DestroyImmediate(go);
    go = nullptr;
    root = nullptr;
    // Back at the sentinel, the item counts as not yet used, just as when it was constructed.
    lastUseTime = neverUsed;
    isDelete = true;
    isShow = false;
}

void QuadTreeLoader::Describe(Type<QuadTreeLoader>& type) {
    type.Field("data", &QuadTreeLoader::data)
        .Field("needDelete", &QuadTreeLoader::needDelete)
        .Field("timeInterval", &QuadTreeLoader::timeInterval)
        .Field("deleteTime", &QuadTreeLoader::deleteTime);
}

void QuadTreeLoader::OnCreated() {
    StartTask(CheckVisibility());
    // needDelete is read once here, so setting it later starts no deletion task, although
    // CheckVisibility reads it anew for each piece.
    if (needDelete) StartTask(DeleteIdle());
}

Task QuadTreeLoader::CheckVisibility() {
    while (true) {
        co_await Seconds(timeInterval);
        const Ref<Camera> camera = Camera::Main();
        // The wait stands at the top of the loop, so skipping a pass without a camera or data
        // still lets an interval go by and never spins.
        if (!camera || !data) continue;
        // The view at the start of the pass serves the whole pass.
        const Frustum view = camera->GetFrustum();
        // A copy, because the pass suspends between pieces and the asset's list could be changed
        // or replaced meanwhile.
        const std::vector<QuadTreeData> pieces = data->data;
        for (const QuadTreeData& piece : pieces) {
            // Entries with the same prefabName share one item, which keeps the data of the first
            // one met.
            auto found = items.find(piece.prefabName);
            if (found == items.end())
                found = items.emplace(piece.prefabName, QuadTreeLoadItem(piece, *this)).first;
            QuadTreeLoadItem& item = found->second;
            if (!needDelete && item.isShow) continue;
            if (view.Intersects(piece.boundsArea)) {
                // With deletion on, a piece already shown is tested again and takes its frame as well.
                item.root = this;
                item.ShowItem();
                // Spreads the work over frames: with 10 pieces to show, a pass lasts 10 frames,
                // and the next interval starts after them.
                co_await NextFrame();
            } else if (item.isShow) {
                item.lastUseTime = RealNow();
            }
        }
    }
}

Task QuadTreeLoader::DeleteIdle() {
    while (true) {
        // The keys are copied and looked up again because the map may change while this task waits
        // for a frame.
        std::vector<std::string> keys;
        for (const auto& [key, item] : items) keys.push_back(key);
        for (const std::string& key : keys) {
            const auto found = items.find(key);
            if (found == items.end()) continue;
            QuadTreeLoadItem& item = found->second;
            // For an item still at neverUsed the difference is a huge negative number, which is
            // below deleteTime, so it is skipped.
            if (item.isShow || item.isDelete || RealNow() - item.lastUseTime <= deleteTime) continue;
            item.DeleteItem();
            co_await NextFrame();
        }
        co_await Seconds(timeInterval);
    }
}

void QuadTreeLoader::OnDestroyed() {
    // DeleteItem needs the item's task handle and content reference, so it has to run before the
    // map is cleared.
    for (auto& [key, item] : items) item.DeleteItem();
    items.clear();
}

void QuadTreePrefab::RendererInfo::Describe(Type<RendererInfo>& type) {
    type.Field("renderer", &RendererInfo::renderer)
        .Field("lightmapIndex", &RendererInfo::lightmapIndex)
        .Field("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale);
}

void QuadTreePrefab::Describe(Type<QuadTreePrefab>& type) {
    type.Field("rendererList", &QuadTreePrefab::rendererList);
}

void QuadTreePrefab::OnCreated() {
    for (const RendererInfo& info : rendererList) {
        if (!info.renderer) continue;
        info.renderer->lightmapIndex = info.lightmapIndex;
        info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
    }
}

}  // namespace zorb
