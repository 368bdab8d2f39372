#pragma once

#include "engine/graphics/Shader.h"

namespace zorb {

/// A shader and the keywords that it is to be drawn with.
class ShaderVariant final : public Object {
public:
    Ref<Shader> shader;
    std::vector<std::string> keywords;

    ShaderVariant() = default;
    ShaderVariant(const Ref<Shader>& shader, std::vector<std::string> keywords);
};

/// Variants gathered to be compiled together, as behind a loading screen, so that the first frame that draws
/// each of them does not wait for the compiler. The variants are kept by value.
class ShaderVariantCollection final : public EngineObject {
public:
    /// False when the collection has that variant already, or it has no shader.
    bool Add(const ShaderVariant& variant);
    bool Remove(const ShaderVariant& variant);
    bool Contains(const ShaderVariant& variant) const;
    void Clear();

    int ShaderCount() const;
    int VariantCount() const { return static_cast<int>(variants_.size()); }

    /// Whether every variant was compiled since the collection last changed.
    bool IsWarmedUp() const { return warmedUp_; }

    /// Compiles each variant that its shader has not compiled yet. One that fails is logged with its shader's
    /// name and line, once, and the others still compile.
    void WarmUp();

private:
    struct Held {
        Ref<Shader> shader;
        std::vector<std::string> keywords;
    };

    /// The same shader and the same keywords, in any order.
    static bool Matches(const Held& held, const ShaderVariant& variant);

    std::vector<Held> variants_;
    bool warmedUp_ = false;
};

}  // namespace zorb
