#include "engine/graphics/StreamingController.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Type.h"

namespace zorb {

void StreamingController::Describe(Type<StreamingController>& type) {
    type.Field("mipmapBias", &StreamingController::mipmapBias_);
}

void StreamingController::SetMipmapBias(float bias) {
    if (std::isnan(bias)) throw Error(ErrorKind::Argument, "a mipmap bias is a number, not NaN");
    mipmapBias_ = std::clamp(bias, -15.0f, 15.0f);
}

void StreamingController::SetPreloading(float timeoutSeconds, bool /*activateCameraOnTimeout*/,
                                        const Ref<Camera>& cutFrom) {
    if (std::isnan(timeoutSeconds) || timeoutSeconds < 0)
        throw Error(ErrorKind::Argument, "a preload time-out is seconds, not {}", timeoutSeconds);
    // Nothing is left to load, so the cut happens now, before any time-out.
    const Ref<Camera> camera = GetSceneObject().GetComponent<Camera>();
    if (camera) camera->SetEnabled(true);
    if (cutFrom && cutFrom != camera) cutFrom->SetEnabled(false);
}

void StreamingController::CancelPreloading() {
    // A preload is over as it begins, so none is ever left to cancel.
}

}  // namespace zorb
