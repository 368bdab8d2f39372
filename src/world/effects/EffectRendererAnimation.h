#pragma once

#include <array>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector.h"
#include "world/effects/EffectBaseComponent.h"

namespace zorb {

class Material;
class MeshFilter;
class Renderer;

/// Animates its renderer along authored curves: the material colour, the mesh's vertex colours or the main
/// texture offset. Each frame it adds only its own change since the last frame, so that other systems may
/// move the same value. Restarts on every enable.
class EffectRendererAnimation : public EffectBaseComponent {
public:
    enum class AnimationType {
        NONE = 0,
        TEXTURECOLOR = 1,
        MESHCOLOR = 2,
        TEXTUREUV = 3,
        TEXTURECOLOR_NEW = 4
    };

    /// One animated channel set.
    struct AnimationCurveInfo {
        AnimationCurve animationCurve;
        /// White from alpha 0 at time 0 to alpha 1 at time 1.
        Gradient colorGradient{{{0, Color(1, 1, 1, 0)}, {1, Color(1, 1, 1, 1)}}};
        bool isGradientLoop = false;
        float gradientDuration = 1;
        AnimationType mAnimationType = AnimationType::NONE;
        /// Per channel: r, g, b, a; for texture coordinates scale x, scale y, offset x, offset y.
        std::array<bool, 4> includeList{true, false, false, false};
        Vector4 startVector{1, 1, 0, 0};
        Vector4 lastVector{1, 1, 1, 1};
        Vector4 endVector{1, 1, 1, 1};
        bool isOver = false;
        Ref<EffectRendererAnimation> owner;

        /// A colour-gradient record with its authoring defaults.
        AnimationCurveInfo();
        /// Only stores them: an empty curve, only channel r on.
        AnimationCurveInfo(const Ref<EffectRendererAnimation>& owner, AnimationType type);

        static void Describe(Type<AnimationCurveInfo>& type);

        // Authoring setters: each says whether the value changed.
        bool SetAnimationType(AnimationType type);
        bool SetGradientDuration(float duration);
        bool SetGradientLoop(bool loop);
    };

    std::vector<AnimationCurveInfo> curveInfoList;
    float delayTime = 0;        ///< Seconds before the animation starts.
    float durationTime = 0.6f;  ///< Seconds that map to curve time 1; 0: curve time is plain seconds.
    float passTime = 0;         ///< Seconds since the last restart.

    Ref<Renderer> mRenderer;
    Ref<Material> mMaterial;  ///< The renderer's own instance.
    std::string mColorName;   ///< Empty until found. Beside the fields above, which every frame reads too.
    Ref<MeshFilter> mMeshFilter;
    std::array<std::string, 4> propertyNames{"_Color", "_TintColor", "_EmisColor", "_MainTex"};

    static void Describe(Type<EffectRendererAnimation>& type);

    void ResetRenderer();
    void UpdateAnimation();

    /// The first of `propertyNames` that the material has; empty when none.
    std::string GetMaterialColorName(const Ref<Material>& mat) const;

    static float GetIncValue(AnimationCurveInfo& info, int index, float value);
    static float GetNextValue(const AnimationCurveInfo& info, int index, float source, float dist);
    static Vector4 GetChangeValue(const AnimationCurveInfo& info, const Vector4& source, const Vector4& dist);

    void OnEnabled() override { ResetRenderer(); }
    void OnLateFrame() override;

private:
    bool FindColorName();
    std::vector<Color> meshColors_;  ///< Kept for its memory.
    /// Only a mesh that has vertex colours changes.
    void ApplyMeshColor(const Vector4& color);
};

}  // namespace zorb
