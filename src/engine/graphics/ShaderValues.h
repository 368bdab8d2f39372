#pragma once

#include <span>

#include "engine/graphics/Texture.h"

namespace zorb {

/// The name of a shader property or keyword as a number. Wherever one is wanted, a text will do; code that
/// runs every frame saves the look-up with `static const ShaderId`.
class ShaderId {
public:
    ShaderId() = default;
    ShaderId(std::string_view name);
    ShaderId(const char* name) : ShaderId(std::string_view(name)) {}
    ShaderId(const std::string& name) : ShaderId(std::string_view(name)) {}

    /// Throws for a number that no name has.
    static ShaderId FromNumber(int number);

    int Number() const { return number_; }
    const std::string& Name() const;

    auto operator<=>(const ShaderId&) const = default;

private:
    int number_ = 0;  ///< 0 is the empty name.
};

/// What one property holds. A number lies in x; a matrix is an array of its four columns.
struct ShaderValue {
    enum class Kind { Float, Vector, Array, Texture };

    ShaderId id;
    Kind kind = Kind::Float;
    Vector4 vector;  ///< For a texture: its tiling in x and y, its offset in z and w.
    std::vector<Vector4> array;
    Ref<Texture> texture;
};

/// Values and keywords for shaders. A draw looks in the renderer's property block, then in the material,
/// then in `Shader::Globals`; a keyword is on when any of the three has it. What is not set reads as zero.
class ShaderValues {
public:
    float GetFloat(ShaderId id) const { return GetVector(id).x; }
    void SetFloat(ShaderId id, float value);
    int GetInt(ShaderId id) const { return Truncate(GetFloat(id)); }
    void SetInt(ShaderId id, int value) { SetFloat(id, static_cast<float>(value)); }
    Vector4 GetVector(ShaderId id) const;
    void SetVector(ShaderId id, const Vector4& value);
    Color GetColor(ShaderId id) const { return Color(GetVector(id)); }
    void SetColor(ShaderId id, const Color& value) { SetVector(id, value.ToVector()); }

    /// The identity when it is not set.
    Matrix4 GetMatrix(ShaderId id) const;
    void SetMatrix(ShaderId id, const Matrix4& value);
    std::span<const Vector4> GetVectorArray(ShaderId id) const;
    void SetVectorArray(ShaderId id, std::span<const Vector4> values);

    Ref<Texture> GetTexture(ShaderId id) const;
    void SetTexture(ShaderId id, const Ref<Texture>& texture);
    Vector2 GetTextureScale(ShaderId id) const;
    void SetTextureScale(ShaderId id, Vector2 scale);
    Vector2 GetTextureOffset(ShaderId id) const;
    void SetTextureOffset(ShaderId id, Vector2 offset);

    /// Null when it is not set. Valid until the next change.
    const ShaderValue* Find(ShaderId id) const;
    std::span<const ShaderValue> All() const { return values_; }

    bool IsKeywordEnabled(ShaderId keyword) const;
    void SetKeyword(ShaderId keyword, bool enabled);
    void EnableKeyword(ShaderId keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(ShaderId keyword) { SetKeyword(keyword, false); }
    void ClearKeywords() { keywords_.clear(); }
    std::span<const ShaderId> Keywords() const { return keywords_; }

    bool IsEmpty() const { return values_.empty() && keywords_.empty(); }
    void Clear();

private:
    ShaderValue& Slot(ShaderId id, ShaderValue::Kind kind);
    /// A texture's scale and offset, keeping the texture.
    void SetTiling(ShaderId id, Vector2 scale, Vector2 offset);

    std::vector<ShaderValue> values_;  ///< In the order of their ids.
    std::vector<ShaderId> keywords_;
};

/// Values for one renderer or one draw, which leave the shared material as it is.
using MaterialPropertyBlock = ShaderValues;

}  // namespace zorb
