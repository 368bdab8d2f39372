/*
 * Plays a list of curve-driven records on one renderer, changing its material colour, vertex
 * colours or main texture offset. Enabling runs ResetRenderer, which finds the renderer and
 * material, writes the records' start values and sets the clock to zero; each late frame then
 * advances the clock and samples the records still running. Material colours move by differences
 * against lastVector, so the reset has to come first to give them a baseline. Vertex colours and
 * texture offsets are written outright. One colour property name serves all the records of a
 * component.
 */
#include "world/effects/EffectRendererAnimation.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "world/effects/CurveTime.h"

namespace zorb {

using Info = EffectRendererAnimation::AnimationCurveInfo;
using Kind = EffectRendererAnimation::AnimationType;

namespace {

bool EndsOnce(const AnimationCurve& curve) {
    return curve.postWrapMode == WrapMode::Once || curve.postWrapMode == WrapMode::ClampForever;
}

void SetWrap(AnimationCurve& curve, WrapMode mode) {
    curve.preWrapMode = mode;
    curve.postWrapMode = mode;
}

Vector4 ToVector(const Color& color) {
    return color.ToVector();
}

}  // namespace

// Matches what SetAnimationType gives this type without looping, so choosing TEXTURECOLOR_NEW on a
// fresh record returns false and changes nothing.
Info::AnimationCurveInfo() {
    mAnimationType = Kind::TEXTURECOLOR_NEW;
    includeList = {true, true, true, true};
    animationCurve = AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    SetWrap(animationCurve, WrapMode::ClampForever);
}

Info::AnimationCurveInfo(const Ref<EffectRendererAnimation>& owner, AnimationType type)
    : mAnimationType(type), owner(owner) {}

void Info::Describe(Type<AnimationCurveInfo>& type) {
    type.Field("animationCurve", &Info::animationCurve)
        .Field("colorGradient", &Info::colorGradient)
        .Field("isGradientLoop", &Info::isGradientLoop)
        .Field("gradientDuration", &Info::gradientDuration)
        .Field("mAnimationType", &Info::mAnimationType)
        .Field("includeList", &Info::includeList)
        .Field("startVector", &Info::startVector)
        .Field("lastVector", &Info::lastVector)
        .Field("endVector", &Info::endVector)
        .Field("isOver", &Info::isOver)
        .Field("owner", &Info::owner);
}

// Replaces the curve, channels and vectors with the new type's defaults, so authored values are
// lost. NONE and MESHCOLOR change only the type and keep the rest.
bool Info::SetAnimationType(AnimationType type) {
    if (type == mAnimationType) return false;
    mAnimationType = type;
    switch (type) {
        case Kind::TEXTURECOLOR:
            includeList = {false, false, false, true};
            // The curve falls from 1 to 0 and weights endVector, so with the vectors set below
            // alpha runs from 1 down to 0: a fade-out.
            animationCurve = AnimationCurve({{0, 1, -1, -1}, {1, 0, -1, -1}});
            SetWrap(animationCurve, WrapMode::ClampForever);
            break;
        case Kind::TEXTUREUV:
            includeList = {false, false, true, false};
            animationCurve = AnimationCurve({{0, 1, -1, -1}, {1, 0, -1, -1}});
            SetWrap(animationCurve, WrapMode::Loop);
            break;
        case Kind::TEXTURECOLOR_NEW:
            includeList = {true, true, true, true};
            gradientDuration = 1;
            animationCurve = AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
            SetWrap(animationCurve, isGradientLoop ? WrapMode::Loop : WrapMode::ClampForever);
            break;
        default: return true;
    }
    startVector = {1, 1, 0, 0};
    endVector = {1, 1, 1, 1};
    return true;
}

bool Info::SetGradientDuration(float duration) {
    if (duration == gradientDuration || duration <= 0) return false;
    gradientDuration = duration;
    // This slope makes the curve a straight line that reaches 1 at the given duration: for 2 the
    // slope is 0.5, and curve time 1 reads the middle of the gradient.
    const float slope = 1 / duration;
    animationCurve = AnimationCurve({{0, 0, slope, slope}, {duration, 1, slope, slope}});
    SetWrap(animationCurve, isGradientLoop ? WrapMode::Loop : WrapMode::ClampForever);
    return true;
}

bool Info::SetGradientLoop(bool loop) {
    if (loop == isGradientLoop) return false;
    isGradientLoop = loop;
    SetWrap(animationCurve, loop ? WrapMode::Loop : WrapMode::ClampForever);
    return true;
}

void EffectRendererAnimation::Describe(Type<EffectRendererAnimation>& type) {
    type.Field("curveInfoList", &EffectRendererAnimation::curveInfoList)
        .Field("delayTime", &EffectRendererAnimation::delayTime)
        .Field("durationTime", &EffectRendererAnimation::durationTime)
        .Field("propertyNames", &EffectRendererAnimation::propertyNames);
}

std::string EffectRendererAnimation::GetMaterialColorName(const Ref<Material>& mat) const {
    if (!mat) return {};
    for (const std::string& name : propertyNames) {
        if (mat->HasProperty(name)) return name;
    }
    return {};
}

bool EffectRendererAnimation::FindColorName() {
    if (!mRenderer || !mMaterial) return false;
    mColorName = GetMaterialColorName(mMaterial);
    return !mColorName.empty();
}

// Returns how far the channel's target moved since the last call and remembers the new target.
// With 0.2 remembered and a target of 0.5 it returns 0.3; a material value that something else set
// to 0.6 then becomes 0.9. An excluded channel returns 0, which leaves the material's value alone.
float EffectRendererAnimation::GetIncValue(AnimationCurveInfo& info, int index, float value) {
    if (!info.includeList[index]) return 0;
    const float change = value - info.lastVector[index];
    info.lastVector[index] = value;
    return change;
}

float EffectRendererAnimation::GetNextValue(const AnimationCurveInfo& info, int index, float source,
                                            float dist) {
    return info.includeList[index] ? dist : source;
}

// Takes included channels from dist and the others from source: with only the last one on, (1, 1,
// 1, 1) and (0, 0, 0, 0.3) give (1, 1, 1, 0.3).
Vector4 EffectRendererAnimation::GetChangeValue(const AnimationCurveInfo& info, const Vector4& source,
                                                const Vector4& dist) {
    Vector4 result;
    for (int i = 0; i < 4; ++i) result[i] = GetNextValue(info, i, source[i], dist[i]);
    return result;
}

void EffectRendererAnimation::ResetRenderer() {
    if (!mRenderer || !mMaterial) {
        mRenderer = GetComponent<Renderer>();
        if (mRenderer) mMaterial = mRenderer->GetMaterial();
    }
    // Undoes the hiding that a finished fade leaves behind; without it a reused object would stay
    // invisible.
    if (mRenderer) mRenderer->SetEnabled(true);
    if (!mMeshFilter) mMeshFilter = GetComponent<MeshFilter>();
    passTime = 0;
    for (AnimationCurveInfo& info : curveInfoList) {
        info.isOver = false;
        if (!info.owner) info.owner = this;
        switch (info.mAnimationType) {
            case Kind::TEXTURECOLOR:
            case Kind::TEXTURECOLOR_NEW: {
                // Leaves only the switch, so the records after this one are still reset.
                if (!FindColorName()) break;
                if (info.mAnimationType == Kind::TEXTURECOLOR_NEW) {
                    // The gradient's first colour replaces any authored startVector, since this
                    // type takes its targets from the gradient.
                    info.startVector = ToVector(info.colorGradient.Evaluate(info.animationCurve.Evaluate(0)));
                }
                Vector4 color = mMaterial->GetVector(mColorName);
                for (int i = 0; i < 4; ++i) {
                    if (info.includeList[i]) color[i] = std::max(info.startVector[i], 0.0f);
                }
                mMaterial->SetVector(mColorName, color);
                // The baseline for GetIncValue: the first update adds only the step from the start
                // value just written.
                info.lastVector = info.startVector;
                break;
            }
            case Kind::MESHCOLOR: {
                const float at = Clamp01(info.animationCurve.Evaluate(0));
                ApplyMeshColor(Lerp(info.startVector, info.endVector, at));
                break;
            }
            case Kind::TEXTUREUV:
                // Any listed property will do here; the default list ends with _MainTex, so a
                // material with a texture but no colour still passes.
                if (!FindColorName()) break;
                mMaterial->SetTextureScale("_MainTex", {info.startVector.x, info.startVector.y});
                mMaterial->SetTextureOffset("_MainTex", {info.startVector.z, info.startVector.w});
                break;
            case Kind::NONE: break;
        }
    }
}

void EffectRendererAnimation::OnLateFrame() {
    passTime += Time::DeltaTime();
    UpdateAnimation();
}

void EffectRendererAnimation::ApplyMeshColor(const Vector4& target) {
    if (!mMeshFilter) return;
    // Tests the shared mesh first, so that a mesh without vertex colours never gets a private
    // copy.
    if (!mMeshFilter->sharedMesh || mMeshFilter->sharedMesh->Colors().empty()) return;
    const Ref<Mesh> mesh = mMeshFilter->GetMesh();  // Its own copy, so that pooled siblings keep theirs.
    if (!mesh || mesh->Colors().empty()) return;
    meshColors_.assign(mesh->Colors().size(), Color(target));
    mesh->SetColors(meshColors_);
}

void EffectRendererAnimation::UpdateAnimation() {
    // During the delay the values that ResetRenderer wrote stay on show.
    if (passTime < delayTime) return;
    const float t = CurveTime(passTime, delayTime, durationTime);
    static const ShaderId mainTexture("_MainTex");
    for (AnimationCurveInfo& info : curveInfoList) {
        if (info.isOver || info.mAnimationType == Kind::NONE) continue;
        const float v = info.animationCurve.Evaluate(t);
        const bool colored =
            info.mAnimationType == Kind::TEXTURECOLOR || info.mAnimationType == Kind::TEXTURECOLOR_NEW;
        if (colored && mRenderer && mMaterial && !mColorName.empty()) {
            // Read back every frame, so that changes made by others since the last write are kept.
            const Vector4 before = mMaterial->GetVector(mColorName);
            const Vector4 target = info.mAnimationType == Kind::TEXTURECOLOR
                                       ? info.startVector + v * (info.endVector - info.startVector)
                                       : ToVector(info.colorGradient.Evaluate(v));
            Vector4 color;
            for (int i = 0; i < 4; ++i)
                color[i] = std::max(before[i] + GetIncValue(info, i, target[i]), 0.0f);
            mMaterial->SetVector(mColorName, color);
            // A fade to nothing hides the renderer for good, until the next enable.
            if (std::abs(color.w) <= 0.0001f && before.w > color.w && EndsOnce(info.animationCurve)) {
                // The test for falling alpha keeps a fade-in that is still at 0 from being hidden
                // on its first frame.
                mRenderer->SetEnabled(false);
                info.isOver = true;
                continue;
            }
        } else if (info.mAnimationType == Kind::MESHCOLOR) {
            // Every vertex gets the same colour, and includeList plays no part.
            ApplyMeshColor(Lerp(info.startVector, info.endVector, Clamp01(v)));
        } else if (info.mAnimationType == Kind::TEXTUREUV && mMaterial) {
            // Only the offset moves: z and w count here, while the scale in x and y is written at
            // reset alone. An excluded axis keeps the material's current offset.
            const Vector4 w = Lerp(info.startVector, info.endVector, Clamp01(v));
            const Vector2 current = mMaterial->GetTextureOffset(mainTexture);
            mMaterial->SetTextureOffset(
                mainTexture, {info.includeList[2] ? w.z : current.x, info.includeList[3] ? w.w : current.y});
        }
        // Tested after the write, so the frame that passes the last key still applies its value. A
        // looping curve never ends here.
        if (IsPastLastKey(info.animationCurve, t) && EndsOnce(info.animationCurve)) info.isOver = true;
    }
}

}  // namespace zorb
