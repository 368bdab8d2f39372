#pragma once

#include <optional>

#include "engine/math/Geometry.h"
#include "engine/physics/Hull.h"
#include "script/LuaFunction.h"

namespace zorb {

class Material;

/// Removes its object once it has lived longer than `disappearTime` seconds.
class DestoryInTime : public Component {
public:
    float disappearTime = 2;
    float time = 0;  ///< Seconds since it was added.

    static void Describe(Type<DestoryInTime>& type);

    void OnFrame() override;
};

/// Cuts its object's mesh into closed convex pieces with random planes, throws them apart with physics and
/// parks the object out of sight. The pieces are spawned one a frame; the script's callback runs once the
/// last is out. It destroys itself when done.
class ShatterTool : public Component {
public:
    int Cuts = 4;              ///< Cutting planes.
    bool FillCut = true;       ///< Close the cut faces.
    float Force = 3;           ///< Speed given to each piece, metres per second.
    float DisappearTime = 5;   ///< Seconds before a piece removes itself; 0 or less: pieces stay.
    std::optional<Hull> hull;  ///< The object's mesh, in its own space.
    Vector3 center{0};         ///< Local centre of the mesh's bounds.
    Ref<UvMapper> uvMapper;
    LuaFunction callBack;           ///< Called once when the cutting is finished.
    Vector3 pos{1000, 1000, 1000};  ///< Where the object is parked afterwards.
    Ref<Material> mat;              ///< Given to every piece.

    static void Describe(Type<ShatterTool>& type);

    Vector3 Center() const;

    void ShatterSceneObject(const LuaFunction& cb, int cuts, float force, float disappearTime);
    /// Planes through one random point of the unit disc in the world's x-y plane.
    void Shatter(const Vector3& point);
    Task Split(std::vector<Plane> planes);

    void OnCreated() override;

private:
    Task SpawnPieces(std::vector<Hull> hulls);
    std::vector<Plane> RandomPlanes(const Vector3& through) const;
};

/// Breaks scene objects on the scripts' request.
namespace ShatterManager {

/// The persistent root that collects the sources of pre-broken shatters.
Ref<SceneObject> Target();

/// Type 1 cuts the object's mesh; any other type throws apart the parts of a clone of an object that is
/// modelled in parts. The callback (may be unset) runs once when the work is done.
void Shatter(const Ref<SceneObject>& go, const LuaFunction& callBack, int type, float force,
             float disappearTime);

}  // namespace ShatterManager

}  // namespace zorb
