#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/graphics/RenderState.h"
#include "engine/graphics/ShaderValues.h"

namespace zorb {

class ShaderProgram;

/// A number of a pass's fixed state, or the material property whose number it takes.
struct StateWord {
    float number = 0;
    ShaderId property;  ///< The empty id for a plain number.
};

/// How a pass draws, in the numbers of `RenderState.h`.
struct PassState {
    bool blend = false;
    StateWord sourceBlend{1}, destinationBlend{0};
    StateWord sourceAlphaBlend{1}, destinationAlphaBlend{0};
    bool separateAlphaBlend = false;
    StateWord blendOperation{0};
    StateWord cull{static_cast<float>(CullMode::Back)};
    StateWord depthTest{static_cast<float>(Comparison::LessEqual)};
    StateWord depthWrite{1};
    StateWord offsetFactor{0}, offsetUnits{0};
    StateWord colorMask{15};  ///< 8 red + 4 green + 2 blue + 1 alpha.
    bool stencil = false;
    StateWord stencilReference{0}, stencilComparison{static_cast<float>(Comparison::Always)};
    StateWord stencilOperation{static_cast<float>(StencilOperation::Keep)};
    StateWord stencilReadMask{255}, stencilWriteMask{255};
};

/// Lines of code from one file, starting at a line of it.
struct CodeChunk {
    int file = 0;  ///< Among the definition's files.
    int line = 1;
    std::string text;
    int include = -1;  ///< For a line that includes a file: that file, and no text.
};

using Code = std::vector<CodeChunk>;

struct ShaderPass {
    std::string name;
    ShaderId nameId;
    PassState state;
    Code shared;
    Code vertex;  ///< Empty: the stage that passes on v_uv and v_color.
    Code fragment;
    bool hasVertex = false;
    std::vector<ShaderId> keywords;       ///< What the code tests, in the order of the variant bits.
    std::vector<bool> keywordOnlyTested;  ///< Tested with #if alone, so that an unset one must read as 0.

    /// By the bits of the keywords that are on.
    std::unordered_map<uint64_t, std::unique_ptr<ShaderProgram>> variants;
    std::unordered_map<uint64_t, std::string> failures;

    ShaderPass();
    ShaderPass(ShaderPass&&) noexcept;
    ShaderPass& operator=(ShaderPass&&) noexcept;
    ~ShaderPass();
};

/// A set of passes, chosen by level of detail or, for a replacement shader, by tag.
struct ShaderTechnique {
    int lod = 0;
    int queue = RenderQueue::opaque;
    std::vector<std::pair<std::string, std::string>> tags;
    std::vector<ShaderPass> passes;

    /// Empty when there is none.
    std::string_view Tag(std::string_view key) const;
    int FindPass(std::string_view name) const;
};

/// What a material gets from the header.
struct ShaderProperty {
    ShaderId id;
    ShaderValue::Kind kind = ShaderValue::Kind::Float;
    Vector4 value;        ///< For a texture: its tiling.
    std::string texture;  ///< The plain texture that stands in for a missing one.
    bool cube = false;
};

/// A shader file taken apart.
struct ShaderDefinition {
    std::string name;
    std::vector<ShaderProperty> properties;
    std::vector<ShaderTechnique> techniques;
    std::vector<std::string> files;  ///< Their names; 0 is the shader's own.
    std::vector<Code> fileCode;      ///< By file, the includes already split out.
    bool failureLogged = false;

    const ShaderProperty* FindProperty(ShaderId id) const;
};

/// Gives the text of an included file, or none.
using IncludeReader = std::function<std::optional<std::string>(std::string_view name)>;

/// Throws for a bad header or a missing include, naming the line.
ShaderDefinition ParseShader(std::string_view source, const IncludeReader& readInclude);

/// The whole source of one stage of a variant, with markers that let the driver's messages name the lines.
std::string AssembleStage(const ShaderDefinition& shader, const ShaderPass& pass, bool vertex,
                          uint64_t keywords);

/// Turns "0:12(3): error: ..." of the driver into the file and the line of the shader.
std::string ExplainCompileLog(const ShaderDefinition& shader, std::string_view log);

}  // namespace zorb
