/*
 * Turns stored face settings into bone poses, a combined texture and material values. Most setters
 * only record a choice, and the matching update call applies it; the bone setter is the exception
 * and reapplies all bones itself. A blink borrows the eye slider for a moment and runs through the
 * same bone update, so the slider's real value is kept aside until it ends. The combine material
 * and texture are made on first need and released when the component is destroyed.
 */
#include "world/character/FaceController.h"

#include "core/graphics/ShaderFind.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

namespace zorb {

void ModifyBoneNode::Describe(Type<ModifyBoneNode>& type) {
    using N = ModifyBoneNode;
    type.Field("transform", &N::transform)
        .Field("type", &N::type)
        .Field("originalRotation", &N::originalRotation)
        .Field("center", &N::center)
        .Field("currValue", &N::currValue)
        .Field("minSub", &N::minSub)
        .Field("maxAdd", &N::maxAdd);
}

void ModifyBone::Describe(Type<ModifyBone>& type) {
    type.Field("name", &ModifyBone::name)
        .Field("showName", &ModifyBone::showName)
        .Field("value", &ModifyBone::value)
        .Field("node", &ModifyBone::node);
}

void ModifyTexture::Describe(Type<ModifyTexture>& type) {
    using T = ModifyTexture;
    type.Field("name", &T::name)
        .Field("showName", &T::showName)
        .Field("textureType", &T::textureType)
        .Field("renderer", &T::renderer)
        .Field("texture", &T::texture)
        .Field("textureIndex", &T::textureIndex)
        .Field("color", &T::color)
        .Field("colorIndex", &T::colorIndex);
}

void ModifyMatValue::Describe(Type<ModifyMatValue>& type) {
    using M = ModifyMatValue;
    type.Field("name", &M::name)
        .Field("showName", &M::showName)
        .Field("value", &M::value)
        .Field("matValue", &M::matValue)
        .Field("renderer", &M::renderer)
        .Field("center", &M::center)
        .Field("currValue", &M::currValue)
        .Field("minSub", &M::minSub)
        .Field("maxAdd", &M::maxAdd);
}

void ResetBonesData::Describe(Type<ResetBonesData>& type) {
    type.Field("localPosition", &ResetBonesData::localPosition)
        .Field("localScale", &ResetBonesData::localScale)
        .Field("localRotation", &ResetBonesData::localRotation);
}

void FaceController::Describe(Type<FaceController>& type) {
    using F = FaceController;
    type.Field("bones", &F::bones)
        .Field("textures", &F::textures)
        .Field("matValues", &F::matValues)
        .Field("faceMesh", &F::faceMesh)
        .Field("faceTexture", &F::faceTexture)
        .Field("resetBones", &F::resetBones)
        .Field("texSize", &F::texSize)
        .Field("eyeIndex", &F::eyeIndex);
}

namespace {

// The index accessors go through here, so a bad index from a caller raises OutOfRange instead of
// reading past the vector. With 3 entries, 0 to 2 pass and -1 or 3 throw.
template <class T>
T& Checked(std::vector<T>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) {
        throw Error(ErrorKind::OutOfRange, "Index {} is outside the {} entries", index, items.size());
    }
    return items[index];
}

template <class T>
const T& Checked(const std::vector<T>& items, int index) {
    // The cast only lets both overloads share one check; nothing is written, and the result is
    // const again on return.
    return Checked(const_cast<std::vector<T>&>(items), index);
}

/// The slider's offset from the neutral value: down to -minSub at 0, up to +maxAdd at 1.
float SliderOffset(float value, float minSub, float maxAdd) {
    // With minSub 2 and maxAdd 4, a value of 0.25 gives -1, 0.5 gives 0 and 0.75 gives 2. Values
    // outside 0 to 1 are held at the ends.
    if (value <= 0.5f) return -minSub * Clamp01(1 - 2 * value);
    return maxAdd * Clamp01(2 * value - 1);
}

// Relies on the numeric order of ModifyBoneType: 0 to 2 are position, 3 to 5 scale and 6 to 8
// rotation, each in x, y, z order. ScaleY is 4, so it writes component 4 - 3 = 1. Renumbering the
// enum would break this. The node's transform must not be null; UpdateBones checks that first.
void Apply(ModifyBoneNode& node) {
    Transform& bone = *node.transform;
    const int type = static_cast<int>(node.type);
    if (type <= 2) {
        Vector3 position = bone.LocalPosition();
        position[type] = node.currValue;
        bone.SetLocalPosition(position);
    } else if (type <= 5) {
        Vector3 scale = bone.LocalScale();
        scale[type - 3] = node.currValue;
        bone.SetLocalScale(scale);
    } else {
        // Rotation starts from the stored angles and not from the bone's present ones, so repeated
        // updates do not pile up.
        Vector3 angles = node.originalRotation;
        angles[type - 6] += node.currValue;
        bone.SetLocalRotation(FromEuler(angles));
    }
}

}  // namespace

float FaceController::GetBoneValue(int index) {
    ModifyBone& bone = Checked(bones, index);
    // During a blink the slider holds an animated value. Writing the saved one back first gives
    // the caller the real setting, and the next blink step moves the slider on again.
    if (isBlinkEye && index == eyeIndex) bone.value = blinkEyeValue;
    return bone.value;
}

void FaceController::SetBoneValue(int index, float value) {
    Checked(bones, index).value = value;
    UpdateBones();
}

std::string FaceController::GetBoneName(int index) const {
    return Checked(bones, index).name;
}

// Reapplies every slider from scratch, in list order. The overlay collects the offsets of this
// pass by bone and axis; without the clear at the start, the sums would grow with each call.
void FaceController::UpdateBones() {
    if (bones.empty()) return;
    overlay_.clear();
    for (ModifyBone& slider : bones) {
        for (ModifyBoneNode& node : slider.node) {
            if (!node.transform) continue;
            float offset = SliderOffset(slider.value, node.minSub, node.maxAdd);
            auto& axes = overlay_[node.transform.Get()];
            // Sliders that drive the same bone axis add up.
            if (const auto found = axes.find(node.type); found != axes.end()) {
                found->second += offset;
                offset = found->second;
            } else {
                axes[node.type] = offset;
            }
            // With offsets 0.2 and 0.3 on one axis, the first node writes its center + 0.2 and the
            // second then writes its own center + 0.5. The last node's center is the one that
            // remains, so nodes sharing an axis should agree on it.
            node.currValue = offset + node.center;
            Apply(node);
        }
    }
}

// Only records the choice; UpdateTextures has to follow before it shows on the face.
void FaceController::SetTextureIndex(int index, int textureIndex, const Ref<Texture>& texture) {
    ModifyTexture& slot = Checked(textures, index);
    slot.textureIndex = textureIndex;
    slot.texture = texture;
}

int FaceController::GetTextureIndex(int index) const {
    return Checked(textures, index).textureIndex;
}

// Only slots of this type pass their color on to the combine material, so a stored color has no
// effect on the others.
bool FaceController::ShowColor(int index) const {
    return Checked(textures, index).textureType == ModifyTextureType::Combine_R;
}

void FaceController::SetTextureColor(int index, int colorIndex, const Color& color) {
    ModifyTexture& slot = Checked(textures, index);
    slot.colorIndex = colorIndex;
    slot.color = color;
}

int FaceController::GetColorIndex(int index) const {
    return Checked(textures, index).colorIndex;
}

// Makes the material once and keeps it. If the shader is not found or not supported it returns
// false, UpdateTextures then changes nothing, and the next call tries again.
bool FaceController::MakeCombineMaterial() {
    if (combineMaterial_) return true;
    const Ref<Shader> shader = ShaderFind::Find("Hidden/CombineShader");
    if (!shader || !shader->IsSupported()) return false;
    combineMaterial_ = New<zorb::Material>(*shader);
    return true;
}

// Slots claim shader inputs by their order in the list, counted separately for each type, so
// reordering the list changes which decal goes where.
void FaceController::UpdateTextures() {
    if (textures.empty() || !MakeCombineMaterial()) return;
    static const ShaderId mainTexture("_MainTex");
    static const ShaderId decals[] = {"_DecalTex1", "_DecalTex2", "_DecalTex3", "_DecalTex4",
                                      "_DecalTex5", "_DecalTex6", "_DecalTex7"};
    static const ShaderId tints[] = {"_DecalColor6", "_DecalColor7"};
    int combined = 0, tinted = 0;
    for (const ModifyTexture& slot : textures) {
        switch (slot.textureType) {
            case ModifyTextureType::Normal:
                if (slot.renderer) slot.renderer->PropertyBlock().SetTexture(mainTexture, slot.texture);
                break;
            case ModifyTextureType::Combine:
                // Combine slots fill _DecalTex1 to _DecalTex5; a sixth one is counted but not
                // drawn.
                if (combined < 5) combineMaterial_->SetTexture(decals[combined], slot.texture);
                ++combined;
                break;
            case ModifyTextureType::Combine_R:
                if (tinted < 2) {
                    // Tinted slots start after those five: the second one goes to _DecalTex7 with
                    // _DecalColor7, and a third is ignored.
                    combineMaterial_->SetTexture(decals[5 + tinted], slot.texture);
                    combineMaterial_->SetColor(tints[tinted], slot.color);
                }
                ++tinted;
                break;
        }
    }
    // SetTexSize just stores a number, so a changed size takes effect here, by dropping the old
    // target and making a new one.
    if (combined_ && combinedSize_ != texSize) {
        EngineObject::DestroyImmediate(combined_);
        combined_ = nullptr;
    }
    if (!combined_) {
        combined_ = New<RenderTexture>(texSize, texSize, 0);
        combined_->SetName("FaceTexture");
        combinedSize_ = texSize;
    }
    // The blit comes after the loop because the material must already hold every decal. It draws
    // from faceTexture, not from the last result, so old decals do not build up.
    Graphics::Blit(faceTexture, combined_, *combineMaterial_);
    if (faceMesh) faceMesh->PropertyBlock().SetTexture(mainTexture, combined_);
}

std::string FaceController::GetMatValueName(int index) const {
    return Checked(matValues, index).name;
}

float FaceController::GetMatValue(int index) const {
    return Checked(matValues, index).value;
}

void FaceController::SetMatValue(int index, float value) {
    ModifyMatValue& slider = Checked(matValues, index);
    slider.value = value;
    // Blends in two halves around the center: with center 1, minSub 0.5 and maxAdd 2, a value of
    // 0.25 gives 0.75 and 0.75 gives 2. The material changes only when UpdateMatValues runs.
    slider.currValue = value <= 0.5f ? Lerp(slider.center - slider.minSub, slider.center, 2 * value)
                                     : Lerp(slider.center, slider.center + slider.maxAdd, 2 * (value - 0.5f));
}

void FaceController::UpdateMatValues() {
    for (const ModifyMatValue& slider : matValues) {
        if (!slider.renderer || slider.matValue.empty()) continue;
        if (const Ref<zorb::Material> shared = slider.renderer->SharedMaterial()) {
            // The write goes to the shared material, so other renderers that use the same material
            // change too.
            shared->SetFloat(slider.matValue, slider.currValue);
        }
    }
}

// Swings the eye slider away from its setting and back. The caller must make sure eyeIndex is in
// range, or the lookup throws.
void FaceController::BlinkEye() {
    ModifyBone& eye = Checked(bones, eyeIndex);
    const float start = eye.value;
    blinkEyeValue = start;
    isBlinkEye = true;
    // A start below 0.3 rises by 0.2, so 0.2 goes up to 0.4. Otherwise the tween is mirrored in
    // the callback: from 0.5 it runs to 0.9 while the slider falls to 0.1.
    const float peak = start < 0.3f ? start + 0.2f : start + 0.4f;
    const Ref<FaceController> self = this;
    Tweens::Between(&GetSceneObject(), start, peak, 0.08f)
        ->SetPingPong(1)
        ->SetOnNumber([self, start](float tweened) {
            // The tween runs on over later frames, so each callback checks again that the
            // component exists and that the bone list still reaches the eye slider.
            if (!self || self->eyeIndex >= self->GetBoneLength()) return;
            self->bones[self->eyeIndex].value = start < 0.3f ? tweened : start - (tweened - start);
            self->UpdateBones();
        })
        ->SetOnComplete([self, start] {
            if (!self || self->eyeIndex >= self->GetBoneLength()) return;
            // Setting the exact start value removes whatever the last tween step left over. The
            // flag is cleared afterwards, so GetBoneValue returns the live slider again.
            self->bones[self->eyeIndex].value = start;
            self->UpdateBones();
            self->isBlinkEye = false;
        });
}

// Once the timer passes 3 seconds there is an even chance of a blink, and the timer restarts
// either way. It begins at 2, so the first chance comes after about one second. Below a texture
// size of 512 the timer stands still.
void FaceController::OnFrame() {
    if (texSize < 512) return;
    passTime_ += Time::DeltaTime();
    if (passTime_ <= 3) return;
    passTime_ = 0;
    if (Random::Value() > 0.5f && eyeIndex >= 0 && eyeIndex < GetBoneLength()) BlinkEye();
}

// Clearing both references after the release keeps the accessors from handing out destroyed
// objects.
void FaceController::OnDestroyed() {
    if (combined_) EngineObject::DestroyImmediate(combined_);
    if (combineMaterial_) EngineObject::DestroyImmediate(combineMaterial_);
    combined_ = nullptr;
    combineMaterial_ = nullptr;
}

}  // namespace zorb
