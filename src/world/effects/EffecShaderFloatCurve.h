#pragma once

#include "engine/graphics/ShaderValues.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace zorb {

class Material;

/// The float properties that an effect curve can drive; a member's name is the shader property's name.
enum class FX_ShaderProperties {
    _TintColor = 0,
    _Cutoff = 1,
    _Color = 2,
    _EmissionColor = 3,
    _MaskPow = 4,
    _Cutout = 5,
    _Speed = 6,
    _BumpAmt = 7,
};

/// Drives one float property of its renderer's material along a curve, from every enable, once or looping;
/// without a renderer, its projector's. Without `UseSharedMaterial` it works on, and owns, an own copy of the
/// material: the renderer's, or one it gives the projector.
class EffecShaderFloatCurve : public Component {
public:
    FX_ShaderProperties ShaderFloatProperty = FX_ShaderProperties::_Cutoff;
    AnimationCurve FloatCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float GraphTimeMultiplier = 1;       ///< Seconds of one pass of the curve.
    float GraphIntensityMultiplier = 1;  ///< Factor on the curve's value.
    bool IsLoop = false;
    bool UseSharedMaterial = false;

    bool canUpdate = false;
    float startTime = 0;  ///< Engine time of the pass's start.
    Ref<Material> mat;
    float startFloat = 0;  ///< The value the material had.
    ShaderId propertyID;
    std::string shaderProperty;
    bool isInitialized = false;

    static void Describe(Type<EffecShaderFloatCurve>& type);

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void SetAt(float curveTime);
};

}  // namespace zorb
