#pragma once

#include "core/startup/Client_Main.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

/// A start-up host that starts nothing, for tests of the services whose tasks run on it.
inline Ref<Client_Main> SpawnIdleHost() {
    const auto object = New<SceneObject>("Host");
    object->SetActive(false);
    const auto host = object->AddComponent<Client_Main>();
    host->SetEnabled(false);
    object->SetActive(true);
    return host;
}

}  // namespace zorb
