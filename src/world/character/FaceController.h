#pragma once

#include <map>

#include "engine/graphics/ShaderValues.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace zorb {

class Material;
class Renderer;
class RenderTexture;
class Texture;

enum class ModifyBoneType {
    X = 0,
    Y = 1,
    Z = 2,
    ScaleX = 3,
    ScaleY = 4,
    ScaleZ = 5,
    RotX = 6,
    RotY = 7,
    RotZ = 8
};
enum class ModifyTextureType { Normal = 0, Combine = 1, Combine_R = 2 };

/// One bone that a face slider moves along one axis.
struct ModifyBoneNode {
    Ref<Transform> transform;
    ModifyBoneType type = ModifyBoneType::X;
    Vector3 originalRotation{0};  ///< Euler angles, degrees.
    float center = 0;             ///< The neutral value.
    float currValue = 0;          ///< The value applied last.
    float minSub = 0;             ///< Taken off at slider 0.
    float maxAdd = 0;             ///< Added at slider 1.

    static void Describe(Type<ModifyBoneNode>& type);
};

/// A face slider over bones.
struct ModifyBone {
    std::string name;
    std::string showName;
    float value = 0.5f;  ///< 0 to 1; 0.5 is neutral.
    std::vector<ModifyBoneNode> node;

    static void Describe(Type<ModifyBone>& type);
};

/// A texture slot: straight onto its renderer, or a decal of the combined face texture.
struct ModifyTexture {
    std::string name;
    std::string showName;
    ModifyTextureType textureType = ModifyTextureType::Combine;
    Ref<Renderer> renderer;
    Ref<Texture> texture;
    int textureIndex = 0;
    Color color{1, 1, 1, 1};
    int colorIndex = 0;

    static void Describe(Type<ModifyTexture>& type);
};

/// A slider over one float of a renderer's shared material.
struct ModifyMatValue {
    std::string name;
    std::string showName;
    float value = 0.5f;
    std::string matValue;  ///< The material property.
    Ref<Renderer> renderer;
    float center = 0, currValue = 0, minSub = 0, maxAdd = 0;

    static void Describe(Type<ModifyMatValue>& type);
};

struct ResetBonesData {
    Vector3 localPosition{0};
    Vector3 localScale{1};
    Quaternion localRotation{1, 0, 0, 0};

    static void Describe(Type<ResetBonesData>& type);
};

/// Customises a character's face: sliders shift, scale and turn face bones, decals are combined into one
/// face texture, material sliders set shader values, and the eyes blink now and then while the face
/// texture is large. The scripts call the updates after changing values. Owns the combine material and the
/// combined texture.
class FaceController : public Component {
public:
    std::vector<ModifyBone> bones;
    std::vector<ModifyTexture> textures;
    std::vector<ModifyMatValue> matValues;
    Ref<Renderer> faceMesh;    ///< Shows the combined texture.
    Ref<Texture> faceTexture;  ///< The base of the combined texture.
    std::vector<ResetBonesData> resetBones;
    int texSize = 512;  ///< Side of the combined texture, pixels.
    int eyeIndex = 19;  ///< The eye slider in `bones`.
    bool isBlinkEye = false;
    float blinkEyeValue = 0.5f;  ///< The eye slider at the start of a blink.

    static void Describe(Type<FaceController>& type);

    int GetBoneLength() const { return static_cast<int>(bones.size()); }
    float GetBoneValue(int index);
    void SetBoneValue(int index, float value);
    std::string GetBoneName(int index) const;
    void UpdateBones();
    void SetTexSize(int size) { texSize = size; }
    int GetTextureLength() const { return static_cast<int>(textures.size()); }
    void SetTextureIndex(int index, int textureIndex, const Ref<Texture>& texture);
    int GetTextureIndex(int index) const;
    bool ShowColor(int index) const;
    void SetTextureColor(int index, int colorIndex, const Color& color);
    int GetColorIndex(int index) const;
    void UpdateTextures();
    int GetMatValuesLength() const { return static_cast<int>(matValues.size()); }
    std::string GetMatValueName(int index) const;
    float GetMatValue(int index) const;
    void SetMatValue(int index, float value);
    void UpdateMatValues();
    void BlinkEye();

    /// The combine material, once made.
    const Ref<zorb::Material>& CombineMaterial() const { return combineMaterial_; }
    const Ref<RenderTexture>& CombinedTexture() const { return combined_; }

    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool MakeCombineMaterial();

    Ref<zorb::Material> combineMaterial_;
    Ref<RenderTexture> combined_;
    int combinedSize_ = 0;
    std::map<Transform*, std::map<ModifyBoneType, float>> overlay_;
    float passTime_ = 2;
};

}  // namespace zorb
