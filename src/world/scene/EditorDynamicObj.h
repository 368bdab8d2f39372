#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zorb {

enum class CustomDynamicTypes {
    None = 0,
    Monster = 1,
    ClientNpc = 2,
    PlayerBornPoint = 3,
    DynamicItem = 4,
    Folder = 5,
    Exit = 6,
    ExitPoint = 7,
    Brick = 8,
    MonsterGuild = 9,
    JumpPoint = 10,
    Block = 11,
};

// clang-format off
enum class CustomJumpTypes {
    可寻路一段跳 = 1, 二段跳 = 2, 不可寻路一段跳 = 3, 播放剧情 = 4, 不执行跳跃_寻路用 = 5, 气泡 = 6, 英灵殿跳跃 = 7,
};
// clang-format on

struct EditoPatrolPoint {
    Vector3 point{0};
    int idleTime = 0;
    int section = 1;

    static void Describe(Type<EditoPatrolPoint>& type);
};

struct EditorBornPoint {
    float raduis = 0;

    static void Describe(Type<EditorBornPoint>& type);
};

struct EditorSceneItemZone {
    int id = 0;
    bool isShow = false;
    float zoneRadius = 0;
    Vector3 position{0};

    static void Describe(Type<EditorSceneItemZone>& type);
};

struct EditorSceneItemState {
    std::string state;
    std::vector<int> zone;
    std::string stateName;

    static void Describe(Type<EditorSceneItemState>& type);
};

struct EditorMonsterInfoKeyValue {
    std::string dec, key, value;

    static void Describe(Type<EditorMonsterInfoKeyValue>& type);
};

struct EditorJumpInfo {
    int story_id = 0;
    Vector3 jumpPos{0};
    Vector3 jumpRot{0};

    static void Describe(Type<EditorJumpInfo>& type);
};

/// One item a level designer placed: a monster, an NPC, a spawn or exit point, with its route, zones and
/// states, kept as data for the level's exporter and scripts.
class EditorDynamicObj : public Component {
public:
    int index = 0;
    CustomDynamicTypes customType = CustomDynamicTypes::None;
    std::string configID;
    Ref<SceneObject> terrain;
    int checkPoint = 1;
    int groupId = 0, ExitId = 0;
    int count = 1, curCount = 1;
    bool isDrawPoint = false;
    std::vector<EditoPatrolPoint> patrolList;
    std::optional<std::vector<Vector3>> patrolCorners;
    float bornDelay = 0, playerFace = 0;
    bool isFromScene = false;
    std::string scenePath;
    std::optional<std::string> curState;
    bool isServiceAI = false;
    int ai = 0;
    bool isShow = true;
    std::vector<EditorSceneItemZone> zoneList;
    std::vector<EditorSceneItemState> stateList;
    std::vector<EditorMonsterInfoKeyValue> kvlist;
    int sceneID = 0;
    std::optional<std::string> name;
    CustomJumpTypes jumpType = CustomJumpTypes::可寻路一段跳;
    std::optional<EditorJumpInfo> jumpInfo;
    EditorBornPoint bornInfo;

    static void Describe(Type<EditorDynamicObj>& type);

    bool visable() const { return visable_; }
    /// A change switches every renderer below on or off.
    void set_visable(bool value);

private:
    bool visable_ = true;
};

/// Marks a level's terrain piece for the level exporter. Levels are never saved by the running game, so the
/// mark only names the piece.
class EditorTerrainObj : public Component {};

/// Marks a jump point of a level for the level exporter.
class EditorJumpPoint : public Component {};

/// Marks a placed plant of a level for the level exporter.
class EditorPlantObjSC : public Component {};

}  // namespace zorb
