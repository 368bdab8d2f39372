#pragma once

#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "engine/graphics/Shader.h"

namespace zorb {

/// Finds a shader by name: the engine's own first, then those of the game's shader bundle, which the scripts
/// hand over. The table holds the bundle's shaders by their exact names for the run, until a full restart.
class ShaderFind : public Object {
public:
    static Ref<AssetBundle> assets();

    /// Indexes the bundle's shaders in its own order. None changes nothing. A name that is in the table
    /// already fails, leaving the shaders before it indexed.
    static void setAssets(const Ref<AssetBundle>& value);

    /// None when neither the engine nor the bundle has it.
    static Ref<Shader> Find(std::string_view name);

    /// Empties the table; the bundle stays, so handing it over again indexes it again.
    static void RestartGame();
};

}  // namespace zorb
