/*
 * Wraps a parsed shader definition as an engine object and finds such objects by name. A lookup
 * tries the resources first and then the shaders that already exist, and keeps what it finds in a
 * state that also holds the global values and the limit on the level of detail. That limit picks
 * the technique whose passes WarmUp compiles.
 */
#include "engine/graphics/Shader.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/ShaderDefinition.h"
#include "engine/graphics/gpu/ShaderProgram.h"

namespace zorb {
namespace {

struct ShaderState {
    ShaderValues globals;
    int maximumLod = std::numeric_limits<int>::max();
    TextMap<Ref<Shader>> builtIn;      ///< By name in lower case; none for a name the resources lack.
    TextMap<Ref<Shader>> fromBundles;  ///< Likewise, of those that bundles gave out.
};

PerRun<ShaderState> state;

std::optional<std::string> ReadInclude(const Ref<AssetBundle>& bundle, std::string_view name) {
    std::optional<Bytes> bytes;
    if (bundle) bytes = bundle->ReadFile(name);
    if (!bytes) bytes = Resources::ReadFile(name);
    if (!bytes) return std::nullopt;
    return std::string(AsText(*bytes));
}

}  // namespace

Shader::Shader(std::string_view source, const Ref<AssetBundle>& bundle)
    : definition_(std::make_unique<ShaderDefinition>(
          ParseShader(source, [&](std::string_view name) { return ReadInclude(bundle, name); }))) {
    SetName(definition_->name);
}

// Defined here because the header only declares ShaderDefinition, and unique_ptr needs the
// complete type to delete it.
Shader::~Shader() = default;

Ref<Shader> Shader::FindBuiltIn(std::string_view name) {
    const std::string key = ToLower(name);
    if (const auto found = state->builtIn.find(key); found != state->builtIn.end()) return found->second;
    const std::string path = fmt::format("Shaders/{}.shader", name);
    Ref<Shader> shader = Resources::Load<Shader>(path);
    if (!shader) {
        if (const std::optional<Bytes> bytes = Resources::ReadFile(path))
            shader = New<Shader>(AsText(*bytes));
    }
    // A miss is kept too: the resources do not change during a run.
    state->builtIn[key] = shader;
    return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
    if (Ref<Shader> shader = FindBuiltIn(name)) return shader;
    const std::string key = ToLower(name);
    if (const auto found = state->fromBundles.find(key); found != state->fromBundles.end() && found->second)
        return found->second;
    // One that a bundle gave out earlier.
    Ref<Shader> shader;
    // The loop runs on after a match, so the last of several with one name is kept. A miss is not
    // stored, so a shader that appears later can still be found.
    for (const Ref<Shader>& each : EngineObject::All<Shader>()) {
        if (EqualsIgnoringCase(each->Name(), name)) shader = each;
    }
    if (shader) state->fromBundles[key] = shader;
    return shader;
}

Shader& Shader::Get(std::string_view name) {
    const Ref<Shader> shader = Find(name);
    if (!shader) throw Error(ErrorKind::FileNotFound, "there is no shader \"{}\"", name);
    // The reference outlasts the local Ref because Find leaves each hit in one of the two maps.
    return *shader;
}

ShaderValues& Shader::Globals() {
    return state->globals;
}

int Shader::GlobalMaximumLod() {
    return state->maximumLod;
}

void Shader::SetGlobalMaximumLod(int lod) {
    state->maximumLod = lod;
}

bool Shader::IsSupported() {
    const ShaderValues none;
    const bool supported = WarmUp(none);
    definition_->failureLogged = true;
    return supported;
}

bool Shader::WarmUp(const ShaderValues& keywords) {
    const ShaderValues* values[] = {&keywords};
    bool compiled = true;
    for (ShaderPass& pass : ActiveTechnique().passes) {
        // The call stands left of && so that one failed pass does not keep the later ones from
        // being compiled.
        compiled = ShaderProgram::For(*definition_, pass, values) && compiled;
    }
    return compiled;
}

bool Shader::HasProperty(ShaderId id) const {
    return definition_->FindProperty(id) != nullptr;
}

// The order of the file decides: with lods 600, 300 and 100 and a limit of 400 this gives 300. The
// parser makes at least one technique, so back() has something to return.
ShaderTechnique& Shader::ActiveTechnique() const {
    const int lod = GlobalMaximumLod();
    for (ShaderTechnique& technique : definition_->techniques) {
        if (technique.lod <= lod) return technique;
    }
    return definition_->techniques.back();
}

void Shader::OnDestroyed() {
    // Drops the programs but keeps the definition, so Definition() still works until the
    // destructor runs.
    for (ShaderTechnique& technique : definition_->techniques) {
        for (ShaderPass& pass : technique.passes) pass.variants.clear();
    }
}

}  // namespace zorb
