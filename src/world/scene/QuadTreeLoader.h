#pragma once

#include <map>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineObject.h"

namespace zorb {

class QuadTreeLoader;
class Renderer;

struct QuadSubData {
    std::string prefabName;

    static void Describe(Type<QuadSubData>& type);
};

/// One piece of a large scene: its box and the name of the object that holds its content.
struct QuadTreeData {
    Bounds boundsArea;
    std::string sceneName;
    std::string prefabName;  ///< The piece's key.
    std::vector<QuadSubData> subData;

    static void Describe(Type<QuadTreeData>& type);
};

/// The baked pieces of a scene.
class QuadTreeSceneData : public DataAsset {
public:
    std::vector<QuadTreeData> data;

    static void Describe(Type<QuadTreeSceneData>& type);
};

/// The loader's state of one piece. Content is not loaded here: pieces are only marked shown.
class QuadTreeLoadItem {
public:
    static constexpr float neverUsed = 3.4028235e38f;

    QuadTreeData data;
    QuadTreeLoader* root = nullptr;
    bool isShow = false;
    bool isDelete = false;
    bool isLoading = false;
    float lastUseTime = neverUsed;  ///< Real seconds.
    Ref<SceneObject> go;            ///< The piece's content, once something loads it.
    TaskHandle loading;

    QuadTreeLoadItem(QuadTreeData data, QuadTreeLoader& root) : data(std::move(data)), root(&root) {}

    void ShowItem();
    void HideItem();
    void DeleteItem();
    void LoadItem();
};

/// Marks as shown the pieces of a scene whose boxes come into the main camera's view, one a frame, every
/// `timeInterval` seconds; with `needDelete` it also deletes pieces left unused for `deleteTime` seconds.
class QuadTreeLoader : public Component {
public:
    Ref<QuadTreeSceneData> data;
    bool needDelete = false;
    float timeInterval = 1;  ///< Seconds between passes.
    float deleteTime = 5;    ///< Idle seconds before a piece is deleted.

    std::map<std::string, QuadTreeLoadItem> items;  ///< By key.

    static void Describe(Type<QuadTreeLoader>& type);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Task CheckVisibility();
    Task DeleteIdle();
};

/// Puts back the baked lightmap settings of a piece's renderers.
class QuadTreePrefab : public Component {
public:
    struct RendererInfo {
        Ref<Renderer> renderer;
        int lightmapIndex = -1;
        Vector4 lightmapOffsetScale{1, 1, 0, 0};

        static void Describe(Type<RendererInfo>& type);
    };

    std::vector<RendererInfo> rendererList;

    static void Describe(Type<QuadTreePrefab>& type);

    void OnCreated() override;
};

}  // namespace zorb
