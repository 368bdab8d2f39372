/*
 * Publishes cameras and the mipmap streaming controller to scripts. Most camera entries bind
 * straight to a field or method; small lambdas step in where the script form differs from the C++
 * one, as with the ray methods and the camera list. The render events are reached through one
 * static accessor, so scripts subscribe for cameras in general and not on a single instance.
 */
#include "binding/Wrappers.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/StreamingController.h"

namespace zorb {

// Registers the class first, then the two enums under their script names. The clearFlags entry is
// the field clearMode, and CameraClearMode likewise appears to scripts as CameraClearFlags.
void CameraWrap::Register(State& state) {
    // allCameras and allCamerasCount both call Camera::Running() afresh, so a count kept from
    // earlier can differ from a list fetched later. The ray methods accept a Vector3 and narrow it
    // to a Vector2, so (100, 50, 7) gives the same ray as (100, 50, 0). The event lambdas need
    // their auto& return type: with plain auto they would return a copy, and handlers added to it
    // would never reach the event held by Camera.
    state.Class<Camera, Component>("Camera")
        .Variable<&Camera::Main>("main")
        .Variable<&Camera::Current>("current")
        .Variable("allCameras", [] { return Camera::Running(); })
        .Variable("allCamerasCount", [] { return static_cast<int>(Camera::Running().size()); })
        .Variable<&Camera::clearMode>("clearFlags")
        .Variable<&Camera::backgroundColor>("backgroundColor")
        .Variable<&Camera::cullingMask>("cullingMask")
        .Variable<&Camera::depth>("depth")
        .Variable<&Camera::orthographic>("orthographic")
        .Variable<&Camera::orthographicSize>("orthographicSize")
        .Variable<&Camera::fieldOfView>("fieldOfView")
        .Variable<&Camera::nearClipPlane>("nearClipPlane")
        .Variable<&Camera::farClipPlane>("farClipPlane")
        .Variable<&Camera::rect>("rect")
        .Variable<&Camera::PixelRect, &Camera::SetPixelRect>("pixelRect")
        .Variable<&Camera::PixelWidth>("pixelWidth")
        .Variable<&Camera::PixelHeight>("pixelHeight")
        .Variable<&Camera::targetTexture>("targetTexture")
        .Variable<&Camera::depthTextureMode>("depthTextureMode")
        .Variable<&Camera::allowHDR>("allowHDR")
        .Variable<&Camera::Aspect, &Camera::SetAspect>("aspect")
        .Method<&Camera::ResetAspect>("ResetAspect")
        .Method<&Camera::ResetProjectionMatrix>("ResetProjectionMatrix")
        .Method<&Camera::ResetWorldToCameraMatrix>("ResetWorldToCameraMatrix")
        .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
        .Describe({"point"})
        .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
        .Describe({"point"})
        .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
        .Describe({"point"})
        .Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint")
        .Describe({"point"})
        .Method<&Camera::ScreenToViewportPoint>("ScreenToViewportPoint")
        .Describe({"point"})
        .Method<&Camera::ViewportToScreenPoint>("ViewportToScreenPoint")
        .Describe({"point"})
        .Method("ScreenPointToRay",
                [](Camera& self, Vector3 point) { return self.ScreenPointToRay(Vector2(point)); })
        .Describe({"point"})
        .Method("ViewportPointToRay",
                [](Camera& self, Vector3 point) { return self.ViewportPointToRay(Vector2(point)); })
        .Describe({"point"})
        .Method<&Camera::Render>("Render")
        .Method<&Camera::RenderWithShader>("RenderWithShader", {std::string()})
        .Describe({"shader", "tag"})
        .Method<&Camera::SetReplacementShader>("SetReplacementShader", {std::string()})
        .Describe({"shader", "tag"})
        .Method<&Camera::ResetReplacementShader>("ResetReplacementShader")
        .Method<&Camera::SetTargetBuffers>("SetTargetBuffers", {Ref<RenderTexture>()})
        .Describe({"color", "depthBuffer"})
        .Method<&Camera::RenderToCubemap>("RenderToCubemap")
        .Describe({"cube"})
        .Method<&Camera::CopyFrom>("CopyFrom")
        .Describe({"other"})
        .Event(
            "onPreCull", []() -> auto& { return Camera::GetEvents().beforeCull; })
        .Event(
            "onPreRender", []() -> auto& { return Camera::GetEvents().beforeRender; })
        .Event(
            "onPostRender", []() -> auto& { return Camera::GetEvents().afterRender; });
    state.Enum<CameraClearMode>("CameraClearFlags");
    state.Enum<DepthTextureMode>("DepthTextureMode");
}

// SetPreloading has a default for each of its three parameters, so calling it with none means a
// timeout of 0 seconds, no camera activation on timeout and a null cutFrom. The defaults fill from
// the right, so their order must match the C++ signature.
void StreamingControllerWrap::Register(State& state) {
    using S = StreamingController;
    state.Class<S, Component>("StreamingController")
        .Method<&S::SetPreloading>("SetPreloading", {0.0f, false, nullptr})
        .Describe({"timeoutSeconds", "activateCameraOnTimeout", "cutFrom"})
        .Method<&S::CancelPreloading>("CancelPreloading")
        .Method<&S::IsPreloading>("IsPreloading")
        .Variable<&S::GetMipmapBias, &S::SetMipmapBias>("streamingMipmapBias");
}

}  // namespace zorb
