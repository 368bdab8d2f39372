/*
 * Translates between sorting layer names and numbers through the manifest's list, which is looked
 * up afresh each time; layer 0 is answered without it.
 */
#include "engine/graphics/SortingLayers.h"

#include "engine/scene/Application.h"

namespace zorb::SortingLayers {
namespace {

/// The names of application.json, from layer 1 up.
const Value* Named() {
    const Value* names = Application::Settings().manifest.Find("sortingLayers");
    // A value of another kind counts as no list, so the callers may use AsList.
    return names && names->If<Value::List>() ? names : nullptr;
}

}  // namespace

int NameToLayer(std::string_view name) {
    if (name == "Default") return 0;
    const Value* names = Named();
    if (!names || name.empty()) return 0;
    const auto& list = names->AsList();
    for (size_t index = 0; index < list.size(); ++index) {
        // Entry 0 is layer 1; of two equal names the lower layer wins.
        if (list[index].If<std::string>() && list[index].AsText() == name) return static_cast<int>(index) + 1;
    }
    return 0;
}

std::string_view LayerToName(int layer) {
    if (layer == 0) return "Default";
    const Value* names = Named();
    if (!names || layer < 1 || layer > std::ssize(names->AsList())) return {};
    const Value& name = names->AsList()[layer - 1];
    return name.If<std::string>() ? std::string_view(name.AsText()) : std::string_view();
}

}  // namespace zorb::SortingLayers
