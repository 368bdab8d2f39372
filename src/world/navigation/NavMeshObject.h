#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zorb {

class Mesh;

/// A hand-made walkable surface: points and triangles edited in place and shown by the object's mesh filter.
class NavMeshObject : public Component {
public:
    bool editable = false;
    std::vector<Vector3> vertices;  ///< In the object's own space.
    std::vector<int> triangles;     ///< Three a triangle.
    std::vector<int> selecteds;
    Color normalColor{0, 0, 0, 1};
    Color selectedColor{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    std::vector<int> trianglesInt;  ///< The authoring tools' copy of the triangles.

    static void Describe(Type<NavMeshObject>& type);

    const Ref<Mesh>& mesh() const { return mesh_; }

    void AddPoint(const Vector3& worldPoint);
    void AddPointAt(const Vector3& worldPoint, int index);
    /// Also removes every triangle that used it and renumbers the rest.
    void RemovePointAt(int index);
    void PositionHandleAt(int index, const Vector3& delta);
    std::vector<Vector3> TransformPoints() const;
    /// Both windings, so that the surface shows from both sides; nothing when (a, b, c) is there already.
    void AddTriangle(const std::array<int, 3>& indices);
    void UpdateMesh();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void RequireVertex(int index) const;

    Ref<Mesh> mesh_;
};

// The kinds of ground of a level's nav terrain, by the numbers that levels store. Levels painted with a
// terrain tool also mark jumps, as 2, which the other levels leave free. One list serves both enumerations.
// clang-format off
#define ZORB_GROUND_KINDS(KIND) \
    KIND(Walkable, 0) KIND(NotWalkable, 1) KIND(Peace, 3) KIND(DoorArea, 4) \
    KIND(AreaA, 5) KIND(AreaB, 6) KIND(AreaC, 7) KIND(AreaD, 8) KIND(AreaE, 9) KIND(AreaF, 10) KIND(AreaG, 11) \
    KIND(AreaH, 12) KIND(WalkStreet, 13)
// clang-format on
#define ZORB_GROUND_KIND(name, number) name = number,

enum class NETerrainType { ZORB_GROUND_KINDS(ZORB_GROUND_KIND) };

/// The same kinds of ground as levels painted with a terrain tool mark them, which also have jumps.
enum class NETerrainTypeForTerv { ZORB_GROUND_KINDS(ZORB_GROUND_KIND) Jump = 2 };

#undef ZORB_GROUND_KIND
#undef ZORB_GROUND_KINDS

/// A nav-terrain piece of a level.
class NEObject : public Component {
public:
    static constexpr std::string_view NETerrain = "NETerrain";
    /// The number of the layer of that name, or -1 when the game has none.
    static int NETerrain_Layer();

    float GirdSize = 1;
    std::vector<Vector3> VerListDic;
    std::vector<int> TriListDic;
    /// By grid cell, rows of columns: the indices of the vertices and of the triangles in it.
    std::vector<std::vector<int>> CoorToVerIndexDic;
    std::vector<std::vector<int>> CoorToTrisIndexDic;
    NETerrainType type = NETerrainType::Walkable;
    bool isHide = false;

    static void Describe(Type<NEObject>& type);
};

/// Hides the level's nav-terrain pieces and switches their colliders off when it goes.
class NEManager : public Component {
public:
    std::string path;
    Ref<SceneObject> templateObject;

    static void Describe(Type<NEManager>& type);

    /// Authoring only: nothing in a running game.
    void SaveObject() {}

    void OnDestroyed() override;
};

}  // namespace zorb
