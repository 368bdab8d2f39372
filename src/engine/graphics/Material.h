#pragma once

#include "engine/graphics/Shader.h"

namespace zorb {

/// A shader with values for its properties, which start at the shader's defaults.
class Material final : public EngineObject, public ShaderValues {
public:
    /// Without a shader it draws in magenta.
    Material() = default;
    explicit Material(Shader& shader);

    static void Describe(Type<Material>& type);

    /// White and lit. Shared by all who ask.
    static Material& Default();

    const Ref<Shader>& GetShader() const { return shader_; }

    /// The values that are set stay.
    void SetShader(const Ref<Shader>& shader);

    /// Whether the shader lists it in its header.
    bool HasProperty(ShaderId id) const { return shader_ && shader_->HasProperty(id); }

    // "_Color" and "_MainTex".
    Color MainColor() const;
    void SetMainColor(const Color& color);
    Ref<Texture> MainTexture() const;
    void SetMainTexture(const Ref<Texture>& texture);

    /// The shader's, until one from 0 up is set.
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { queue_ = queue; }

    /// Empty when the shader has no such tag.
    std::string_view GetTag(std::string_view tag) const;

    int PassCount() const;

    /// -1 when no pass has that name.
    int FindPass(std::string_view name) const;
    bool IsPassEnabled(ShaderId name) const;
    void SetPassEnabled(ShaderId name, bool enabled);

    /// Takes the other's values and keywords, and keeps its own shader.
    void CopyPropertiesFrom(const Material& other);

    /// A new material just like this one, with the same name.
    Ref<Material> Copy() const;
    Ref<EngineObject> Duplicate() const override { return Copy(); }

private:
    void OnDestroyed() override;
    void AddMissingDefaults();

    Ref<Shader> shader_;
    int queue_ = -1;
    std::vector<ShaderId> disabledPasses_;
};

}  // namespace zorb
