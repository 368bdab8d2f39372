/*
 * Keeps a list of distinct shader and keyword combinations and has each shader compile its own on
 * request. Add, Remove and Contains share one comparison, Matches. Add clears the warmed-up flag
 * and WarmUp sets it, while removing leaves it alone.
 */
#include "engine/graphics/ShaderVariantCollection.h"

#include <algorithm>

namespace zorb {

// In the initialisers, the names inside the parentheses are the parameters, not the members.
ShaderVariant::ShaderVariant(const Ref<Shader>& shader, std::vector<std::string> keywords)
    : shader(shader), keywords(std::move(keywords)) {}

bool ShaderVariantCollection::Matches(const Held& held, const ShaderVariant& variant) {
    // With the counts equal, each held keyword is looked for in the variant: {A, B} matches {B,
    // A}, but {A} does not match {A, B}.
    if (held.shader != variant.shader || held.keywords.size() != variant.keywords.size()) return false;
    return std::ranges::all_of(held.keywords, [&](const std::string& keyword) {
        return std::ranges::find(variant.keywords, keyword) != variant.keywords.end();
    });
}

bool ShaderVariantCollection::Add(const ShaderVariant& variant) {
    if (!variant.shader || Contains(variant)) return false;
    variants_.push_back({variant.shader, variant.keywords});
    warmedUp_ = false;
    return true;
}

bool ShaderVariantCollection::Remove(const ShaderVariant& variant) {
    const size_t removed = std::erase_if(variants_, [&](const Held& held) { return Matches(held, variant); });
    return removed > 0;
}

bool ShaderVariantCollection::Contains(const ShaderVariant& variant) const {
    return std::ranges::any_of(variants_, [&](const Held& held) { return Matches(held, variant); });
}

void ShaderVariantCollection::Clear() {
    variants_.clear();
}

int ShaderVariantCollection::ShaderCount() const {
    std::vector<const Shader*> shaders;
    for (const Held& variant : variants_) {
        if (std::ranges::find(shaders, variant.shader.Get()) == shaders.end())
            shaders.push_back(variant.shader.Get());
    }
    return static_cast<int>(shaders.size());
}

void ShaderVariantCollection::WarmUp() {
    for (const Held& variant : variants_) {
        // A shader destroyed since it was added counts as none.
        if (!variant.shader) continue;
        // Made afresh for each variant, so that no keyword carries over to the next.
        ShaderValues keywords;
        for (const std::string& keyword : variant.keywords) keywords.EnableKeyword(keyword);
        variant.shader->WarmUp(keywords);
    }
    // Set after the loop, so an exception leaving it would not mark the collection as warmed up.
    warmedUp_ = true;
}

}  // namespace zorb
