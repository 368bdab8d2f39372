#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zorb {

/// Carries out a full restart, one step a late frame: releases the scripts and their bundles, destroys
/// the lasting object with the start-up host, unloads every scene, clears the caches and bundles, and loads
/// the start scene again. It then destroys its own object, which survives scene loads until then.
class Client_RestartGame : public Component {
public:
    static void Describe(Type<Client_RestartGame>& type);

    int step = -1;                ///< The last step run.
    std::string StartSceneName;   ///< Loaded in step 3.
    bool unloadingScene = false;  ///< The steps wait while scenes unload.

protected:
    void OnLateFrame() override;

private:
    void TearDown();
    static void ClearCaches();
    Task RemoveScenes();
};

}  // namespace zorb
