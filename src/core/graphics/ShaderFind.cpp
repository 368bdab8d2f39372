#include "core/graphics/ShaderFind.h"

#include "engine/base/PerRun.h"

namespace zorb {
namespace {

struct Table {
    Ref<AssetBundle> assets;
    TextMap<Ref<Shader>> shaders;
};

PerRun<Table> table;

}  // namespace

Ref<AssetBundle> ShaderFind::assets() {
    return table->assets;
}

void ShaderFind::setAssets(const Ref<AssetBundle>& value) {
    if (!value) return;
    table->assets = value;
    for (const Ref<EngineObject>& asset : value->LoadAllAssets(TypeOf<Shader>())) {
        const Ref<Shader> shader = static_cast<Shader*>(asset.Get());
        if (!table->shaders.emplace(shader->Name(), shader).second)
            throw Error(ErrorKind::Argument, "a shader named \"{}\" has been added already", shader->Name());
    }
}

Ref<Shader> ShaderFind::Find(std::string_view name) {
    // The engine's own shaders come first; a bundle's are found only through the table, by exact name, so
    // that after a full restart they are none until the bundle is handed over again.
    if (Ref<Shader> shader = Shader::FindBuiltIn(name)) return shader;
    const auto found = table->shaders.find(name);
    return found == table->shaders.end() ? nullptr : found->second;
}

void ShaderFind::RestartGame() {
    table->shaders.clear();
}

}  // namespace zorb
