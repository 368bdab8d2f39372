#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/CommandBuffer.h"

namespace zorb {

class PostProcessingBehaviour;

/// Gives the main camera's scene shaders and post-processing three services through command buffers: a copy
/// of the screen after the opaque geometry ("_GrabBlurTexture"), the scene depth ("_CameraDepthTexture") and
/// rendering at a reduced scale into an off-screen colour buffer that is presented after everything else.
/// Owns its command buffers and off-screen textures.
class CommandBufferRefraction final : public Component {
public:
    bool CameraDepthON = false;  ///< Provide the scene depth; applied when the component is enabled.
    bool WaterGrabON = true;     ///< Also switch "_WATERGRAB_ON" on with the grab.
    bool DownSampleON = false;   ///< Kept for the scripts; nothing reads it.
    bool cameraDepth = false;    ///< The depth texture is on.
    int ScreenSize = -1;         ///< Side of the grab texture in pixels; -1 is the camera's size.
    Ref<Camera> m_Cam;
    Ref<CommandBuffer> buf;
    bool useCameraDepthMode = false;  ///< Depth through the camera's own depth texture mode instead.
    Ref<PostProcessingBehaviour> ppb;
    float passTime = 0;
    Ref<CommandBuffer> cb_Depth;
    Ref<CommandBuffer> cb_DownSample;
    Ref<RenderTexture> colorRT;
    Ref<RenderTexture> depthRT;
    Ref<RenderTexture> depthTex;
    float dowmSampleRadio = 1;  ///< Render scale of the off-screen buffers, at most 1.

    static void Describe(Type<CommandBufferRefraction>& type);

    void Activate();
    void Deactivate();
    void UpdateWaterDepth(bool state);
    void EnableDepthTex();
    void DisableDepthTex();
    void SetDownSampleRadio(float radio);
    void GetCommandBuffer();
    void DisposeCommandBuffer();
    void GetGrabBuffer();
    void DisposeGrabBuffer();
    /// Grabs the screen while the component is enabled on an active object; otherwise lets the grab go.
    void UpdateStates();
    /// A half-size copy of the off-screen colour buffer, owned by the caller; none without that buffer.
    Ref<RenderTexture> GetCaptureTex();

    void OnCreated() override;
    void OnEnabled() override { Activate(); }
    void OnDisabled() override { Deactivate(); }
    void OnDestroyed() override;

private:
    void Cleanup();
    void UpdateDepthState();
    void Detach(CameraEvent event, Ref<CommandBuffer>& buffer, bool forget);
};

}  // namespace zorb
