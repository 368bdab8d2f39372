/*
 * Converts the category note of a clip class between a record and a struct, and looks up category
 * and explain notes on a type. Make and From have to use the same three key names, since the
 * fields are matched by name.
 */
#include "story/game/CategoryAttribute.h"

#include "story/RuntimeTools.h"

namespace zorb::StoryEditor {

CategoryAttribute CategoryAttribute::From(const Value& note) {
    return {note["category"].AsText(), note["categoryPath"].AsText(), note["categoryDesc"].AsText()};
}

std::optional<CategoryAttribute> CategoryAttribute::Of(const TypeInfo& type) {
    return RuntimeTools::RTGetAttribute<CategoryAttribute>(type, true);
}

Value CategoryAttribute::Make(std::string_view category, std::string_view categoryPath,
                              std::string_view categoryDesc) {
    return Value::Record{
        {"category", category}, {"categoryPath", categoryPath}, {"categoryDesc", categoryDesc}};
}

std::optional<ExplainAttribute> ExplainAttribute::Of(const TypeInfo& type) {
    return RuntimeTools::RTGetAttribute<ExplainAttribute>(type, true);
}

}  // namespace zorb::StoryEditor
