/*
 * Looks up a material and one of its float properties at creation, then overwrites that property
 * from a curve sampled over elapsed time. Writes go through SetAt, except the one that puts a
 * shared material's first value back on disable. OnCreated has to find the property first: until
 * it does, SetAt writes nothing, so enabling and ticking leave the material as it is.
 */
#include "world/effects/EffecShaderFloatCurve.h"

#include "engine/base/Enum.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Projector.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {

void EffecShaderFloatCurve::Describe(Type<EffecShaderFloatCurve>& type) {
    using S = EffecShaderFloatCurve;
    type.Field("ShaderFloatProperty", &S::ShaderFloatProperty)
        .Field("FloatCurve", &S::FloatCurve)
        .Field("GraphTimeMultiplier", &S::GraphTimeMultiplier)
        .Field("GraphIntensityMultiplier", &S::GraphIntensityMultiplier)
        .Field("IsLoop", &S::IsLoop)
        .Field("UseSharedMaterial", &S::UseSharedMaterial);
}

namespace {

/// The projector's material, made its own copy first unless it is one already or it is to be shared.
Ref<Material> ProjectorMaterial(Projector& projector, bool shared) {
    const Ref<Material> material = projector.material;
    // The name suffix is the mark of a copy: a material already carrying it is returned as it is,
    // so that copies are not stacked.
    if (shared || !material || material->Name().ends_with("(Instance)")) return material;
    const Ref<Material> copy = material->Copy();
    copy->SetName(material->Name() + " (Instance)");
    projector.material = copy;
    return copy;
}

}  // namespace

void EffecShaderFloatCurve::OnCreated() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) {
        mat = UseSharedMaterial ? renderer->SharedMaterial() : renderer->GetMaterial();
    } else if (const Ref<Projector> projector = GetComponent<Projector>()) {
        mat = ProjectorMaterial(*projector, UseSharedMaterial);
    }
    shaderProperty = ToString(ShaderFloatProperty);
    if (!mat || !mat->HasProperty(shaderProperty)) return;
    propertyID = ShaderId(shaderProperty);
    // Read before SetAt(0) overwrites it, since OnDisabled writes this value back to a shared
    // material.
    startFloat = mat->GetFloat(propertyID);
    isInitialized = true;
    SetAt(0);
}

void EffecShaderFloatCurve::SetAt(float curveTime) {
    if (isInitialized && mat)
        mat->SetFloat(propertyID, FloatCurve.Evaluate(curveTime) * GraphIntensityMultiplier);
}

void EffecShaderFloatCurve::OnEnabled() {
    startTime = Time::Now();
    canUpdate = true;
    SetAt(0);
}

void EffecShaderFloatCurve::OnFrame() {
    const float elapsed = Time::Now() - startTime;
    // With a GraphTimeMultiplier of 2, 0.5 seconds in samples the curve at 0.25. Writing before
    // the end test lets the frame that reaches the end still sample the curve, at 1 or just past
    // it.
    if (canUpdate) SetAt(GraphTimeMultiplier != 0 ? elapsed / GraphTimeMultiplier : 1);
    if (elapsed < GraphTimeMultiplier) return;
    if (IsLoop) {
        startTime = Time::Now();
    } else {
        canUpdate = false;
    }
}

void EffecShaderFloatCurve::OnDisabled() {
    // A shared material is left as it was found.
    if (UseSharedMaterial && isInitialized && mat) mat->SetFloat(propertyID, startFloat);
}

void EffecShaderFloatCurve::OnDestroyed() {
    if (!UseSharedMaterial && mat) EngineObject::DestroyImmediate(mat);
    mat = nullptr;
}

}  // namespace zorb
