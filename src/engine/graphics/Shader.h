#pragma once

#include "engine/graphics/RenderState.h"
#include "engine/graphics/ShaderValues.h"

namespace zorb {

class AssetBundle;
struct ShaderDefinition;
struct ShaderTechnique;

/// Programs and fixed state for drawing, from a file in the format that docs/assets.md describes.
/// Each combination of keywords is compiled when it is first drawn with.
class Shader final : public EngineObject {
public:
    /// Throws for a bad header or a missing include, naming the line. Includes are looked for in the
    /// bundle, then in the resources.
    explicit Shader(std::string_view source, const Ref<AssetBundle>& bundle = nullptr);
    ~Shader() override;

    /// The resource "Shaders/<name>.shader", or else a shader of that name that a bundle gave out; none when
    /// there is neither. Names match in any letter case.
    static Ref<Shader> Find(std::string_view name);

    /// The resource alone: what the engine itself holds, whatever bundles are loaded.
    static Ref<Shader> FindBuiltIn(std::string_view name);

    /// The same for a shader that must be there.
    static Shader& Get(std::string_view name);

    /// The values and keywords that every shader sees.
    static ShaderValues& Globals();

    /// Techniques with a higher level of detail are passed over.
    static int GlobalMaximumLod();
    static void SetGlobalMaximumLod(int lod);

    /// Whether every pass compiles without keywords. A failure is logged, once.
    bool IsSupported();

    /// Compiles every pass for these keywords ahead of its first use. False when one fails.
    bool WarmUp(const ShaderValues& keywords);

    bool HasProperty(ShaderId id) const;

    /// The first technique within the level of detail, or else the last.
    ShaderTechnique& ActiveTechnique() const;
    ShaderDefinition& Definition() const { return *definition_; }

private:
    void OnDestroyed() override;

    std::unique_ptr<ShaderDefinition> definition_;
};

}  // namespace zorb
