#pragma once

#include "engine/assets/AssetBundle.h"

/// The assets that need no bundle: the files in the game's folder "Resources", and behind them the ones
/// built into the program. They are named as in a bundle.
namespace zorb::Resources {

/// In the order they are searched.
const std::vector<Ref<AssetBundle>>& Bundles();

/// None when there is no such asset.
Ref<EngineObject> Load(std::string_view name, const TypeInfo& type = TypeOf<EngineObject>());

template <class T>
Ref<T> Load(std::string_view name) {
    return static_cast<T*>(Load(name, TypeOf<T>()).Get());
}

/// The same for a name that a game gives, where none is a mistake to point out: the first miss of each
/// name and class logs why nothing was found.
Ref<EngineObject> LoadNamed(std::string_view name, const TypeInfo& type = TypeOf<EngineObject>());

std::optional<Bytes> ReadFile(std::string_view name);

/// Frees the assets and templates, of the resources and of every bundle, that nothing else refers to.
/// What only the objects destroyed in this frame still hold goes with the next call.
void UnloadUnusedAssets();

}  // namespace zorb::Resources
