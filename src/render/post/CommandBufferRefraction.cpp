/*
 * Manages the camera's off-screen targets and the command buffers that copy from them. Depth and
 * reduced scale share one set of targets: GetCommandBuffer builds it from cameraDepth and
 * dowmSampleRadio, and DisposeCommandBuffer must run before a rebuild. The screen grab has its own
 * buffer and lifetime, driven by UpdateStates. Enabling the component applies only the depth
 * setting; it does not start the grab. The shader keywords are global, so switching them affects
 * more than this camera's materials.
 */
#include "render/post/CommandBufferRefraction.h"

#include <cmath>

#include "engine/graphics/Shader.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "render/post/PostProcessingBehaviour.h"

namespace zorb {
namespace {

void SetGlobalKeyword(std::string_view keyword, bool on) {
    Shader::Globals().SetKeyword(keyword, on);
}

}  // namespace

void CommandBufferRefraction::Describe(Type<CommandBufferRefraction>& type) {
    using C = CommandBufferRefraction;
    type.Field("CameraDepthON", &C::CameraDepthON)
        .Field("WaterGrabON", &C::WaterGrabON)
        .Field("DownSampleON", &C::DownSampleON)
        .Field("ScreenSize", &C::ScreenSize)
        .Field("useCameraDepthMode", &C::useCameraDepthMode)
        .Field("dowmSampleRadio", &C::dowmSampleRadio);
}

void CommandBufferRefraction::OnCreated() {
    cameraDepth = false;
    m_Cam = GetComponent<Camera>();
    ppb = GetComponent<PostProcessingBehaviour>();
}

void CommandBufferRefraction::OnDestroyed() {
    // Both calls need m_Cam to detach their buffers, so the references are dropped last.
    DisposeCommandBuffer();
    DisposeGrabBuffer();
    m_Cam = nullptr;
    ppb = nullptr;
}

void CommandBufferRefraction::Activate() {
    Cleanup();
    UpdateDepthState();
}

void CommandBufferRefraction::Deactivate() {
    if (cameraDepth) {
        SetGlobalKeyword("_CameraDepth_ON", false);
        if (m_Cam) DisableDepthTex();
    }
    Cleanup();
}

// With `forget` the reference is dropped and the next use makes a new buffer; without it the
// detached buffer is kept to be cleared and filled again.
void CommandBufferRefraction::Detach(CameraEvent event, Ref<CommandBuffer>& buffer, bool forget) {
    if (!buffer) return;
    if (m_Cam) m_Cam->RemoveCommandBuffer(event, buffer);
    if (forget) buffer = nullptr;
}

// Leaves the off-screen targets and the presenting buffer alone; those belong to
// DisposeCommandBuffer.
void CommandBufferRefraction::Cleanup() {
    SetGlobalKeyword("_GRAB_ON", false);
    SetGlobalKeyword("_WATERGRAB_ON", false);
    Detach(CameraEvent::AfterOpaque, buf, true);
    Detach(CameraEvent::AfterOpaque, cb_Depth, true);
}

// Compares the wanted state, CameraDepthON, with the applied one, cameraDepth, and acts only when
// they differ.
void CommandBufferRefraction::UpdateDepthState() {
    if (!m_Cam) return;
    if (cameraDepth && !CameraDepthON) {
        SetGlobalKeyword("_CameraDepth_ON", false);
        DisableDepthTex();
    } else if (!cameraDepth && CameraDepthON) {
        SetGlobalKeyword("_CameraDepth_ON", true);
        EnableDepthTex();
    }
}

void CommandBufferRefraction::UpdateWaterDepth(bool state) {
    // CameraDepthON acts as the master switch: while it is off, water can neither turn the depth
    // on nor off.
    if (!CameraDepthON) return;
    if (state) {
        if (cameraDepth) return;
        SetGlobalKeyword("_CameraDepth_ON", true);
        if (m_Cam) EnableDepthTex();
    } else {
        SetGlobalKeyword("_CameraDepth_ON", false);
        if (m_Cam) DisableDepthTex();
    }
}

void CommandBufferRefraction::EnableDepthTex() {
    if (cameraDepth || !m_Cam) return;
    // Must be set before GetCommandBuffer, which chooses its targets by this flag.
    cameraDepth = true;
    // Outside play nothing presents an off-screen buffer, so the camera provides the depth itself.
    if (useCameraDepthMode || !Application::IsPlaying()) {
        m_Cam->depthTextureMode = DepthTextureMode::Depth;
        return;
    }
    // A colour target may already exist for reduced scale. It is released first, because
    // GetCommandBuffer overwrites the references without releasing the old textures.
    if (colorRT) DisposeCommandBuffer();
    GetCommandBuffer();
}

void CommandBufferRefraction::DisableDepthTex() {
    cameraDepth = false;
    if (!m_Cam) return;
    if (useCameraDepthMode || !Application::IsPlaying()) {
        m_Cam->depthTextureMode = DepthTextureMode::None;
        return;
    }
    DisposeCommandBuffer();
    // Depth shared its targets with the reduced scale, so that scale needs a colour target of its
    // own again. At full scale the camera stays on its normal target.
    if (dowmSampleRadio < 1) GetCommandBuffer();
}

void CommandBufferRefraction::SetDownSampleRadio(float radio) {
    if (radio == dowmSampleRadio) return;
    dowmSampleRadio = std::min(radio, 1.0f);
    // The targets have a fixed size, so a new scale means building them anew. Going back to 1
    // without depth builds nothing, and the camera renders directly.
    if (colorRT) DisposeCommandBuffer();
    GetCommandBuffer();
}

void CommandBufferRefraction::GetCommandBuffer() {
    if (!m_Cam) return;
    // A scale of 0 or less would ask for an empty buffer; keep at least one pixel.
    const int w = std::max(1, static_cast<int>(std::floor(dowmSampleRadio * m_Cam->PixelWidth())));
    const int h = std::max(1, static_cast<int>(std::floor(dowmSampleRadio * m_Cam->PixelHeight())));
    if (cameraDepth && Application::IsPlaying()) {
        colorRT = New<RenderTexture>(w, h, 0, RenderTextureFormat::RGBAHalf);
        colorRT->SetName("MainColorBuffer");
        depthRT = New<RenderTexture>(w, h, 24, RenderTextureFormat::Depth);
        depthRT->SetName("MainDepthBuffer");
        depthTex = New<RenderTexture>(w, h, 0, RenderTextureFormat::RFloat);
        depthTex->SetName("SceneDepthTex");
        if (!cb_Depth) {
            cb_Depth = New<CommandBuffer>();
            cb_Depth->SetName("CommandBuffer_DepthBuffer");
        }
        // A buffer kept from an earlier build is emptied before recording, or its old commands
        // would run as well.
        cb_Depth->Clear();
        // Copies the depth into a separate float texture, so shaders can sample it while depthRT
        // remains the camera's depth target.
        cb_Depth->Blit(depthRT, depthTex);
        cb_Depth->SetGlobalTexture("_CameraDepthTexture", depthTex);
        m_Cam->AddCommandBuffer(CameraEvent::AfterOpaque, *cb_Depth);
        m_Cam->SetTargetBuffers(colorRT, depthRT);
    } else if (dowmSampleRadio < 1) {
        // No separate depth target exists in this case, so the colour texture carries its own 16
        // depth bits.
        colorRT = New<RenderTexture>(w, h, 16, RenderTextureFormat::RGBAHalf);
        colorRT->SetName("MainColorBuffer");
        m_Cam->SetTargetBuffers(colorRT);
    }
    if (colorRT && (dowmSampleRadio < 1 || (ppb && !ppb->Enabled()))) {
        if (!cb_DownSample) {
            cb_DownSample = New<CommandBuffer>();
            cb_DownSample->SetName("CommandBuffer_DownSample");
        }
        cb_DownSample->Clear();
        cb_DownSample->Blit(colorRT, RenderTargetId::CameraTarget());
        m_Cam->AddCommandBuffer(CameraEvent::AfterEverything, *cb_DownSample);
    }
}

void CommandBufferRefraction::DisposeCommandBuffer() {
    // Takes the camera off the textures before they are released.
    if (m_Cam) m_Cam->SetTargetBuffers(nullptr);
    for (Ref<RenderTexture>* texture : {&colorRT, &depthRT, &depthTex}) {
        if (*texture) (*texture)->Release();
        *texture = nullptr;
    }
    if (cb_Depth) {
        Detach(CameraEvent::AfterOpaque, cb_Depth, false);
        cb_Depth->Clear();
    }
    if (cb_DownSample) {
        Detach(CameraEvent::AfterEverything, cb_DownSample, false);
        cb_DownSample->Clear();
    }
}

void CommandBufferRefraction::GetGrabBuffer() {
    // An existing grab is left as it is, which makes repeated UpdateStates calls cheap. Changes to
    // ScreenSize or WaterGrabON therefore take effect only after the grab has been dropped.
    if (!m_Cam || buf) return;
    SetGlobalKeyword("_GRAB_ON", true);
    SetGlobalKeyword("_WATERGRAB_ON", WaterGrabON);
    static const ShaderId copy("_ScreenCopyTexture");
    const int width = ScreenSize == -1 ? m_Cam->PixelWidth() : ScreenSize;
    const int height = ScreenSize == -1 ? m_Cam->PixelHeight() : ScreenSize;
    buf = New<CommandBuffer>();
    buf->SetName("Grab screen and blur");
    buf->GetTemporary(copy, {std::max(width, 1), std::max(height, 1)});
    // Runs right after the opaque geometry, so transparent objects do not appear in the copy.
    buf->Blit(RenderTargetId::Active(), copy);
    buf->SetGlobalTexture("_GrabBlurTexture", copy);
    buf->ReleaseTemporary(copy);
    m_Cam->AddCommandBuffer(CameraEvent::AfterOpaque, *buf);
}

void CommandBufferRefraction::DisposeGrabBuffer() {
    SetGlobalKeyword("_GRAB_ON", false);
    SetGlobalKeyword("_WATERGRAB_ON", false);
    if (!buf) return;
    Detach(CameraEvent::AfterOpaque, buf, false);
    buf->Clear();
    buf = nullptr;
}

void CommandBufferRefraction::UpdateStates() {
    if (IsActiveAndEnabled()) {
        GetGrabBuffer();
    } else {
        // Also drops the depth buffer's commands, not just the grab.
        Cleanup();
    }
}

Ref<RenderTexture> CommandBufferRefraction::GetCaptureTex() {
    if (!colorRT || !m_Cam) return nullptr;
    const Ref<RenderTexture> capture =
        New<RenderTexture>(std::max(1, m_Cam->PixelWidth() / 2), std::max(1, m_Cam->PixelHeight() / 2));
    Graphics::Blit(*colorRT, capture);
    return capture;
}

}  // namespace zorb
