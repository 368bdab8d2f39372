#include "world/ZorbUtilsWorld.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/effects/ShatterTool.h"

namespace zorb::ZorbUtilsWorld {

namespace {

SceneObject& Require(const Ref<SceneObject>& go) {
    if (!go) throw Error(ErrorKind::NullReference, "A scene object is needed");
    return *go;
}

Ref<SkinnedMeshRenderer> OwnOrFirstBelow(SceneObject& object) {
    if (const Ref<SkinnedMeshRenderer> own = object.GetComponent<SkinnedMeshRenderer>()) return own;
    return object.GetComponentInChildren<SkinnedMeshRenderer>();
}

}  // namespace

void ChangeHairColor(const Ref<SceneObject>& go, const Color& color) {
    const Ref<SkinnedMeshRenderer> renderer = OwnOrFirstBelow(Require(go));
    if (!renderer) return;
    static const ShaderId hairColor("_HairColor"), warp("_Warp");
    MaterialPropertyBlock& block = renderer->PropertyBlock();
    block.SetColor(hairColor, color);
    block.SetFloat(warp, color == Color(1, 1, 1, 1) ? 0.45f : 0.25f);
}

void ChangeClothColor(const Ref<SceneObject>& go, const Color& r, const Color& g, const Color& b,
                      const Color& a, float power, float wrap) {
    SceneObject& object = Require(go);
    std::vector<Ref<SkinnedMeshRenderer>> renderers;
    if (const Ref<SkinnedMeshRenderer> own = object.GetComponent<SkinnedMeshRenderer>()) {
        renderers.push_back(own);
    } else {
        renderers = object.GetComponentsInChildren<SkinnedMeshRenderer>();
    }
    static const ShaderId hueR("_RotateHueR"), hueG("_RotateHueG"), hueB("_RotateHueB"), hueA("_RotateHueA"),
        huePower("_RotateHuePower"), hueWrap("_RotateHueWrap");
    for (const Ref<SkinnedMeshRenderer>& renderer : renderers) {
        MaterialPropertyBlock& block = renderer->PropertyBlock();
        block.SetColor(hueR, r);
        block.SetColor(hueG, g);
        block.SetColor(hueB, b);
        block.SetColor(hueA, a);
        block.SetFloat(huePower, power);
        block.SetFloat(hueWrap, wrap);
    }
}

void BakeMesh(const Ref<SceneObject>& source, const Ref<SceneObject>& target) {
    const Ref<SkinnedMeshRenderer> from = Require(source).GetComponentInChildren<SkinnedMeshRenderer>();
    if (!from) throw Error(ErrorKind::NullReference, "{} has no SkinnedMeshRenderer to bake", source->Name());
    const Ref<SkinnedMeshRenderer> to = Require(target).GetComponent<SkinnedMeshRenderer>();
    if (!to || !to->sharedMesh) {
        throw Error(ErrorKind::NullReference, "{} has no SkinnedMeshRenderer with a mesh", target->Name());
    }
    const Ref<Mesh> baked = New<Mesh>();
    from->BakeMesh(*baked);
    const Ref<Mesh> copy = New<Mesh>();
    copy->CopyFrom(*to->sharedMesh);
    copy->SetName(to->sharedMesh->Name());
    copy->SetTriangles({});
    copy->SetVertices(baked->Vertices());
    copy->SetNormals(baked->Normals());
    copy->SetTriangles(baked->Triangles());
    copy->SetTangents(baked->Tangents());
    // Tangents follow the texture coordinates; a mesh without them keeps what the bake gave.
    if (!copy->UVs(0).empty()) copy->RecalculateTangents();
    copy->RecalculateNormals();
    to->sharedMesh = copy;
}

void AnimatorReBind(const Ref<SceneObject>& go) {
    if (const Ref<Animator> animator = Require(go).GetComponent<Animator>()) animator->Rebind();
}

void Shatter(const Ref<SceneObject>& go, const LuaFunction& callBack, int type, float force,
             float disappearTime) {
    ShatterManager::Shatter(go, callBack, type, force, disappearTime);
}

}  // namespace zorb::ZorbUtilsWorld
