#pragma once

#include "engine/scene/SceneManager.h"

/// Opens the scene file "<name>.scene" of a loaded bundle, newest first, or of the resources.
namespace zorb::SceneLoader {

/// The file is read in this call, so a missing or bad one throws here and the open scenes stay.
/// The scene opens early in the next frame, when no pass over the objects is under way.
Ref<AsyncOperation> LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

/// Opens it at once. For the start of the program and for tests: never from a callback.
Ref<Scene> LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

}  // namespace zorb::SceneLoader
