/*
 * Publishes materials, shaders and shader variants to scripts. Properties, keywords, tags and
 * passes are addressed by text, and lambdas hand that text to the engine's own lookups. Material
 * methods act on one instance, whereas the global methods on Shader act on the single set of
 * values behind Shader::Globals(). ShaderVariant is a small value holding a shader and keywords,
 * which scripts pass to a ShaderVariantCollection to add, remove or look up.
 */
#include "binding/Wrappers.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ShaderDefinition.h"
#include "engine/graphics/ShaderVariantCollection.h"

namespace zorb {
namespace {

// Scripts name properties and keywords by text.
using Name = const std::string&;

}  // namespace

// Offers two ways to make a material: a constructor from a shader, and New with another material,
// which returns that material's Copy().
void MaterialWrap::Register(State& state) {
    // The typed getters return by value, so a script that edits a colour or vector it has read
    // must pass it back through the matching setter. GetTag wraps its result in std::string so
    // that the script receives text of its own, independent of the material's storage. FindPass
    // and CopyPropertiesFrom already have signatures that can be bound without a lambda.
    state.Class<Material, EngineObject>("Material")
        .Constructor<Shader&>()
        .Describe({"shader"})
        .Method("New", [](const Material& other) { return other.Copy(); })
        .Variable<&Material::GetShader, &Material::SetShader>("shader")
        .Variable<&Material::MainColor, &Material::SetMainColor>("color")
        .Variable<&Material::MainTexture, &Material::SetMainTexture>("mainTexture")
        .Variable<&Material::GetRenderQueue, &Material::SetRenderQueue>("renderQueue")
        .Variable<&Material::PassCount>("passCount")
        .Variable("shaderKeywords",
                  [](const Material& self) {
                      // Keywords are held as ShaderId values, so they are turned back into text
                      // here. The list is built anew on every read: a script that adds an entry to
                      // it changes only its own copy and must use EnableKeyword to affect the
                      // material. With no keywords the list is empty.
                      std::vector<std::string> names;
                      for (const ShaderId keyword : self.Keywords()) names.push_back(keyword.Name());
                      return names;
                  })
        .Method("HasProperty", [](const Material& self, Name name) { return self.HasProperty(name); })
        .Describe({"name"})
        .Method("GetFloat", [](const Material& self, Name name) { return self.GetFloat(name); })
        .Describe({"name"})
        .Method("SetFloat", [](Material& self, Name name, float value) { self.SetFloat(name, value); })
        .Describe({"name", "value"})
        .Method("GetInt", [](const Material& self, Name name) { return self.GetInt(name); })
        .Describe({"name"})
        .Method("SetInt", [](Material& self, Name name, int value) { self.SetInt(name, value); })
        .Describe({"name", "value"})
        .Method("GetColor", [](const Material& self, Name name) { return self.GetColor(name); })
        .Describe({"name"})
        .Method("SetColor", [](Material& self, Name name, const Color& value) { self.SetColor(name, value); })
        .Describe({"name", "value"})
        .Method("GetVector", [](const Material& self, Name name) { return self.GetVector(name); })
        .Describe({"name"})
        .Method("SetVector",
                [](Material& self, Name name, const Vector4& value) { self.SetVector(name, value); })
        .Describe({"name", "value"})
        .Method("GetTexture", [](const Material& self, Name name) { return self.GetTexture(name); })
        .Describe({"name"})
        .Method("SetTexture",
                [](Material& self, Name name, const Ref<Texture>& value) { self.SetTexture(name, value); })
        .Describe({"name", "value"})
        .Method("GetTextureScale", [](const Material& self, Name name) { return self.GetTextureScale(name); })
        .Describe({"name"})
        .Method("SetTextureScale",
                [](Material& self, Name name, Vector2 value) { self.SetTextureScale(name, value); })
        .Describe({"name", "value"})
        .Method("GetTextureOffset",
                [](const Material& self, Name name) { return self.GetTextureOffset(name); })
        .Describe({"name"})
        .Method("SetTextureOffset",
                [](Material& self, Name name, Vector2 value) { self.SetTextureOffset(name, value); })
        .Describe({"name", "value"})
        .Method("IsKeywordEnabled",
                [](const Material& self, Name name) { return self.IsKeywordEnabled(name); })
        .Describe({"name"})
        .Method("EnableKeyword", [](Material& self, Name name) { self.EnableKeyword(name); })
        .Describe({"name"})
        .Method("DisableKeyword", [](Material& self, Name name) { self.DisableKeyword(name); })
        .Describe({"name"})
        .Method("GetTag", [](const Material& self, Name tag) { return std::string(self.GetTag(tag)); })
        .Describe({"tag"})
        .Method<&Material::FindPass>("FindPass")
        .Describe({"name"})
        .Method("GetShaderPassEnabled",
                [](const Material& self, Name pass) { return self.IsPassEnabled(pass); })
        .Describe({"pass"})
        .Method("SetShaderPassEnabled",
                [](Material& self, Name pass, bool on) { self.SetPassEnabled(pass, on); })
        .Describe({"pass", "on"})
        .Method<&Material::CopyPropertiesFrom>("CopyPropertiesFromMaterial")
        .Describe({"other"});
}

// Most entries take no Shader instance. EnableKeyword here, for example, changes
// Shader::Globals(), while the method of the same name on Material changes one material.
void ShaderWrap::Register(State& state) {
    // renderQueue depends on the active technique, whose queue is read at each access; it has no
    // setter here, unlike renderQueue on Material. PropertyToID returns the number of the ShaderId
    // made from the name, but the property methods registered in this file are declared with
    // names, not numbers. The global getters return values, so changes must go back through the
    // SetGlobal methods.
    state.Class<Shader, EngineObject>("Shader")
        .Method<&Shader::Find>("Find")
        .Describe({"name"})
        .Variable<&Shader::IsSupported>("isSupported")
        .Variable<&Shader::GlobalMaximumLod, &Shader::SetGlobalMaximumLod>("globalMaximumLOD")
        .Variable("renderQueue", [](const Shader& self) { return self.ActiveTechnique().queue; })
        .Method("PropertyToID", [](Name name) { return ShaderId(name).Number(); })
        .Describe({"name"})
        .Method("EnableKeyword", [](Name name) { Shader::Globals().EnableKeyword(name); })
        .Describe({"name"})
        .Method("DisableKeyword", [](Name name) { Shader::Globals().DisableKeyword(name); })
        .Describe({"name"})
        .Method("IsKeywordEnabled", [](Name name) { return Shader::Globals().IsKeywordEnabled(name); })
        .Describe({"name"})
        .Method("SetGlobalFloat", [](Name name, float value) { Shader::Globals().SetFloat(name, value); })
        .Describe({"name", "value"})
        .Method("SetGlobalInt", [](Name name, int value) { Shader::Globals().SetInt(name, value); })
        .Describe({"name", "value"})
        .Method("SetGlobalColor",
                [](Name name, const Color& value) { Shader::Globals().SetColor(name, value); })
        .Describe({"name", "value"})
        .Method("SetGlobalVector",
                [](Name name, const Vector4& value) { Shader::Globals().SetVector(name, value); })
        .Describe({"name", "value"})
        .Method("SetGlobalTexture",
                [](Name name, const Ref<Texture>& value) { Shader::Globals().SetTexture(name, value); })
        .Describe({"name", "value"})
        .Method("GetGlobalFloat", [](Name name) { return Shader::Globals().GetFloat(name); })
        .Describe({"name"})
        .Method("GetGlobalColor", [](Name name) { return Shader::Globals().GetColor(name); })
        .Describe({"name"})
        .Method("GetGlobalVector", [](Name name) { return Shader::Globals().GetVector(name); })
        .Describe({"name"})
        .Method("GetGlobalTexture", [](Name name) { return Shader::Globals().GetTexture(name); })
        .Describe({"name"})
        .Method("WarmupAllShaders", [] {
            // The answer of IsSupported is discarded; the loop is there for the work the call does
            // while finding it. It covers the shaders that exist as engine objects at this moment,
            // so one loaded later needs another call.
            for (const Ref<Shader>& shader : EngineObject::All<Shader>()) shader->IsSupported();
        });
}

// A collection starts empty and is filled through Add. The counts and isWarmedUp are getters only,
// so scripts change them through the methods and not by assignment.
void ShaderVariantCollectionWrap::Register(State& state) {
    state.Class<ShaderVariantCollection, EngineObject>("ShaderVariantCollection")
        .Constructor<>()
        .Method<&ShaderVariantCollection::Add>("Add")
        .Describe({"variant"})
        .Method<&ShaderVariantCollection::Remove>("Remove")
        .Describe({"variant"})
        .Method<&ShaderVariantCollection::Contains>("Contains")
        .Describe({"variant"})
        .Method<&ShaderVariantCollection::Clear>("Clear")
        .Method<&ShaderVariantCollection::WarmUp>("WarmUp")
        .Variable<&ShaderVariantCollection::ShaderCount>("shaderCount")
        .Variable<&ShaderVariantCollection::VariantCount>("variantCount")
        .Variable<&ShaderVariantCollection::IsWarmedUp>("isWarmedUp");
}

// Registered without a base class, unlike the collection, because a variant is a plain value and
// not an engine object. Scripts can build one empty and fill in the two fields, or pass the shader
// and its keyword list at once; the list is taken by value, so the variant has its own strings.
void ShaderVariantWrap::Register(State& state) {
    state.Class<ShaderVariant>("ShaderVariant")
        .Constructor<>()
        .Constructor<const Ref<Shader>&, std::vector<std::string>>()
        .Describe({"shader", "keywords"})
        .Variable<&ShaderVariant::shader>("shader")
        .Variable<&ShaderVariant::keywords>("keywords");
}

}  // namespace zorb
