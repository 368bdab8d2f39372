#pragma once

namespace zorb {

/// How a tween's progress follows its time. Scenes and scripts may give these by number.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCircle, OutCircle, InOutCircle,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 at time 0 and 1 at time 1; some curves leave that range in between. An unknown ease is linear.
float Eased(Ease ease, float time);

}  // namespace zorb
