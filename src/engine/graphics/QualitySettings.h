#pragma once

#include <string>
#include <vector>

namespace zorb {

enum class ShadowmaskMode { Shadowmask, DistanceShadowmask };

/// How much the device is asked to draw. The levels are named by the list "qualityLevels" of
/// application.json, or else "Low", "Medium" and "High"; a run starts at the highest.
class QualitySettings {
public:
    struct Values {
        float shadowDistance = 150;  ///< Metres from the camera within which shadows are drawn.
        ShadowmaskMode shadowmaskMode = ShadowmaskMode::DistanceShadowmask;
        int pixelLightCount = 4;  ///< Point and spot lights an object takes, at most 4.
        int antiAliasing = 0;
        int vSyncCount = 0;
        float lodBias = 1;
    };

    static Values& Get();

    static std::vector<std::string> Names();
    static int GetQualityLevel();

    /// Throws for a level that has no name.
    static void SetQualityLevel(int level);
};

}  // namespace zorb
