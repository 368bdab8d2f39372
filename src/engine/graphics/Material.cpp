/*
 * Ties a shader to the values, queue and disabled passes that one material draws with. The values
 * live in the ShaderValues base, and AddMissingDefaults tops them up from the shader's properties
 * whenever the shader changes or values are copied in. Questions about queue, tags and passes go
 * to the shader's active technique, with a fallback for a material without a shader.
 */
#include "engine/graphics/Material.h"

#include "engine/base/PerRun.h"
#include "engine/graphics/ShaderDefinition.h"

namespace zorb {
namespace {

const ShaderId mainColor = "_Color";
const ShaderId mainTexture = "_MainTex";

PerRun<Ref<Material>> defaultMaterial;

}  // namespace

Material::Material(Shader& shader) : shader_(&shader) {
    AddMissingDefaults();
}

void Material::Describe(Type<Material>& type) {
    type.Property("shader", &Material::GetShader, &Material::SetShader)
        .Property("renderQueue", &Material::GetRenderQueue, &Material::SetRenderQueue);
}

Material& Material::Default() {
    if (!*defaultMaterial) {
        *defaultMaterial = New<Material>(Shader::Get("Lit"));
        (*defaultMaterial)->SetName("Default");
    }
    return **defaultMaterial;
}

void Material::SetShader(const Ref<Shader>& shader) {
    shader_ = shader;
    AddMissingDefaults();
}

Color Material::MainColor() const {
    return GetColor(mainColor);
}

void Material::SetMainColor(const Color& color) {
    SetColor(mainColor, color);
}

Ref<Texture> Material::MainTexture() const {
    return GetTexture(mainTexture);
}

void Material::SetMainTexture(const Ref<Texture>& texture) {
    SetTexture(mainTexture, texture);
}

// A negative queue_ means that the material sets none and follows the shader's technique.
int Material::GetRenderQueue() const {
    if (queue_ >= 0) return queue_;
    return shader_ ? shader_->ActiveTechnique().queue : RenderQueue::opaque;
}

std::string_view Material::GetTag(std::string_view tag) const {
    return shader_ ? shader_->ActiveTechnique().Tag(tag) : std::string_view();
}

// Without a shader there is still one pass to count, though FindPass finds none.
int Material::PassCount() const {
    return shader_ ? static_cast<int>(shader_->ActiveTechnique().passes.size()) : 1;
}

int Material::FindPass(std::string_view name) const {
    return shader_ ? shader_->ActiveTechnique().FindPass(name) : -1;
}

// Just the disabled names are stored, so a name that no shader has counts as enabled.
bool Material::IsPassEnabled(ShaderId name) const {
    return std::ranges::find(disabledPasses_, name) == disabledPasses_.end();
}

void Material::SetPassEnabled(ShaderId name, bool enabled) {
    const auto found = std::ranges::find(disabledPasses_, name);
    if (enabled && found != disabledPasses_.end()) disabledPasses_.erase(found);
    // The check keeps a name from being stored twice, so a single erase is enough to enable it
    // again.
    if (!enabled && found == disabledPasses_.end()) disabledPasses_.push_back(name);
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Assigns through the base, so just the values are replaced; shader, queue and disabled passes
    // stay. Defaults then fill what this shader needs and the other material lacked.
    static_cast<ShaderValues&>(*this) = other;
    AddMissingDefaults();
}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = New<Material>();
    // Set directly, not through SetShader, as the values copied next replace the whole set anyway.
    copy->shader_ = shader_;
    static_cast<ShaderValues&>(*copy) = *this;
    copy->queue_ = queue_;
    copy->disabledPasses_ = disabledPasses_;
    copy->SetName(Name());
    return copy;
}

void Material::OnDestroyed() {
    shader_ = nullptr;
    Clear();
}

void Material::AddMissingDefaults() {
    if (!shader_) return;
    for (const ShaderProperty& property : shader_->Definition().properties) {
        // A value already there survives a change of shader: a red _Color stays red if the new
        // shader has _Color too.
        if (Find(property.id)) continue;
        switch (property.kind) {
            case ShaderValue::Kind::Float: SetFloat(property.id, property.value.x); break;
            case ShaderValue::Kind::Vector: SetVector(property.id, property.value); break;
            default:
                SetTexture(property.id, nullptr);
                // A texture property's default holds its tiling: (2, 2, 0.5, 0) is a scale of (2,
                // 2) and an offset of (0.5, 0).
                SetTextureScale(property.id, Vector2(property.value));
                SetTextureOffset(property.id, {property.value.z, property.value.w});
                break;
        }
    }
}

}  // namespace zorb
