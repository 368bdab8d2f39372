#pragma once

namespace zorb {

/// How the shadows of mixed lights are masked: by baked masks alone, or by real-time shadows up to the
/// shadow distance and baked ones beyond.
enum class ShadowmaskMode { Shadowmask, DistanceShadowmask };

/// The graphics quality that a build fixes and the scripts may change. It starts anew with each run.
class QualitySettings {
public:
    struct Values {
        ShadowmaskMode shadowmaskMode = ShadowmaskMode::DistanceShadowmask;
        float shadowDistance = 150;  ///< Metres from the camera within which real-time shadows are drawn.
    };

    static Values& Get();
};

}  // namespace zorb
