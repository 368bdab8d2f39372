#pragma once

#include <optional>
#include <string>

#include "engine/base/TypeInfo.h"

namespace zorb::StoryEditor {

/// The kind of a game clip: its key (the clip's `clipName`, which the game's scripts switch on), the group
/// the authors find it under ("Camera", "SceneObject" or "Common") and a description. Kept as a class note.
struct CategoryAttribute {
    static constexpr std::string_view key = "Category";

    std::string category;
    std::string categoryPath;
    std::string categoryDesc;

    static CategoryAttribute From(const Value& note);
    /// The note on the class or its bases, if any.
    static std::optional<CategoryAttribute> Of(const TypeInfo& type);
    /// The note to attach with `Type::Attribute(key, ...)`.
    static Value Make(std::string_view category, std::string_view categoryPath,
                      std::string_view categoryDesc);
};

/// What the authors write in a game clip's parameter text, as one text of one or more lines.
struct ExplainAttribute {
    static constexpr std::string_view key = "Explain";

    std::string explain;

    static ExplainAttribute From(const Value& note) { return {note.AsText()}; }
    static std::optional<ExplainAttribute> Of(const TypeInfo& type);
};

}  // namespace zorb::StoryEditor
