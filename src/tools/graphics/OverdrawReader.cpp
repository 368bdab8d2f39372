/*
 * Holds two camera tools. OverdrawReader draws its camera with a counting shader, which it puts in
 * before culling and takes out after rendering, and reads the finished image back to get the
 * highest, total and average overdraw. EffectFrame writes a numbered series of PNG pictures with
 * transparency: OnFrame starts one Capture a frame, which stops the clock, waits for the end of
 * the frame and lets WriteFrame draw the view three times.
 */
#include "tools/graphics/OverdrawReader.h"

#include <filesystem>

#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Type.h"
#include "engine/device/Screen.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Time.h"

namespace zorb {

void OverdrawReader::Describe(Type<OverdrawReader>& type) {
    type.Field("replaceTag", &OverdrawReader::replaceTag)
        .Field("isOpenOverDraw", &OverdrawReader::isOpenOverDraw)
        .Field("maxOverDraw", &OverdrawReader::maxOverDraw)
        .Field("totalOverDraw", &OverdrawReader::totalOverDraw)
        .Field("avgOverDraw", &OverdrawReader::avgOverDraw);
}

Ref<Camera> OverdrawReader::OwnCamera() const {
    return GetSceneObject().GetComponent<Camera>();
}

void OverdrawReader::OnStarted() {
    ovdrwShader = Shader::Find("Hidden/CalOverDraw");
    const int width = Screen::Width(), height = Screen::Height();
    // The target only receives a copied image, so it needs no depth. It and the texture take the
    // screen's size at this moment; nothing here resizes them later.
    ovdrwRt = RenderTexture::GetTemporary({.width = width, .height = height, .depthBits = 0});
    tex = New<Texture2D>(width, height, TextureFormat::RGBA32, false);
}

void OverdrawReader::OnDestroyed() {
    if (ovdrwRt) RenderTexture::ReleaseTemporary(ovdrwRt);
    ovdrwRt = nullptr;
}

void OverdrawReader::OnBeforeCull() {
    const Ref<Camera> camera = OwnCamera();
    if (!isOpenOverDraw || !camera || !ovdrwShader) return;
    // Saved before it is overwritten. Every swap must be undone by OnAfterRender before the next,
    // or the colour saved here would be the transparent black set below.
    backGroundColor = camera->backgroundColor;
    // Pixels that nothing covers must read as zero red, so that Measure leaves them out.
    camera->backgroundColor = Color(0, 0, 0, 0);
    camera->SetReplacementShader(ovdrwShader, replaceTag);
    replaced_ = true;
}

void OverdrawReader::OnAfterRender() {
    const Ref<Camera> camera = OwnCamera();
    // Tests what was done rather than isOpenOverDraw, so the camera is restored even if the switch
    // is turned off between culling and this call.
    if (!replaced_ || !camera) return;
    replaced_ = false;
    camera->ResetReplacementShader();
    camera->backgroundColor = backGroundColor;
}

void OverdrawReader::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    if (isOpenOverDraw && ovdrwRt) {
        Graphics::Blit(source, ovdrwRt);
        Measure();
    }
    // The image is passed on whether or not it was measured, as the destination would otherwise
    // get nothing.
    Graphics::Blit(source, &destination);
}

void OverdrawReader::Measure() {
    if (!ovdrwRt || !tex) return;
    // ReadPixels takes from the active target, so that is switched for the read and then put back
    // for whoever draws next.
    const RenderTarget kept = Graphics::ActiveTarget();
    Graphics::SetTarget({ovdrwRt});
    const int width = std::min(tex->Width(), ovdrwRt->Width());
    const int height = std::min(tex->Height(), ovdrwRt->Height());
    tex->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)});
    Graphics::SetTarget(kept);

    maxOverDraw = 0;
    totalOverDraw = 0;
    int drawn = 0;
    const std::vector<Color> pixels = tex->GetPixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The row step is the texture's full width, even where the target is narrower. A red
            // value of 0.125 counts as 4 layers.
            const float layers = pixels[static_cast<size_t>(y) * tex->Width() + x].r * 32;
            maxOverDraw = std::max(maxOverDraw, layers);
            if (layers <= 0.01f) continue;
            totalOverDraw += layers;
            ++drawn;
        }
    }
    // The average covers only pixels that were drawn on: layers of 4, 2 and 0 give a total of 6
    // over 2 pixels, so 3. With nothing drawn the divisor is 1 and the result 0.
    avgOverDraw = totalOverDraw / static_cast<float>(drawn > 0 ? drawn : 1);
}

void EffectFrame::Describe(Type<EffectFrame>& type) {
    type.Field("folder", &EffectFrame::folder)
        .Field("mainColor", &EffectFrame::mainColor)
        .Field("frameRate", &EffectFrame::frameRate)
        .Field("frameCount", &EffectFrame::frameCount)
        .Field("screenWidth", &EffectFrame::screenWidth)
        .Field("screenHeight", &EffectFrame::screenHeight)
        .Field("exportCamera", &EffectFrame::exportCamera);
}

void EffectFrame::OnStarted() {
    // Game time now advances by a fixed step a frame, however long the writing of the pictures
    // takes.
    Time::SetCaptureFrameRate(frameRate);
    realFolder = (std::filesystem::path(folder) / GetSceneObject().Name()).string();
    std::filesystem::create_directories(realFolder);
    // Capture puts back this value after each picture, so a time scale that other code sets during
    // the export does not last.
    originaltimescaleTime = Time::TimeScale();
    if (!exportCamera) exportCamera = GetSceneObject().GetComponent<Camera>();
}

void EffectFrame::OnFrame() {
    // The index counts the pictures begun. With a frameCount of 3, the files 0001 to 0003 are
    // written and the next frame ends the export; a count of 0 ends it at once. The index returns
    // to 0, so a later run uses the same file names again.
    if (static_cast<float>(currentIndex) >= frameCount) {
        currentIndex = 0;
        SetEnabled(false);
        Log::Info("Finish");
        return;
    }
    StartTask(Capture());
}

Task EffectFrame::Capture() {
    Time::SetTimeScale(0);
    co_await EndOfFrame();
    // A failed frame still gives the time scale back.
    const bool written = Guarded([this] { WriteFrame(); });
    Time::SetTimeScale(originaltimescaleTime);
    (void)written;
}

void EffectFrame::WriteFrame() {
    if (!exportCamera) throw Error(ErrorKind::NullReference, "the effect capture has no camera");
    // Counted before the drawing, so a picture that fails from here on leaves a gap in the numbers
    // instead of being tried again.
    ++currentIndex;
    const std::string path = fmt::format("{0}/{1:04}.png", realFolder, currentIndex);
    Log::Info("{}", path);

    const Ref<RenderTexture> target = New<RenderTexture>(screenWidth, screenHeight, 0);
    const RenderTarget kept = Graphics::ActiveTarget();
    exportCamera->targetTexture = target;
    Graphics::SetTarget({target});
    // A frame that fails part way still hands the camera back to the screen.
    const ScopeExit release([&] {
        exportCamera->targetTexture = nullptr;
        Graphics::SetTarget(kept);
        Destroy(target, 0);
    });
    const Rect whole{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    // Draws the same view over the given background into a new image. The target is set again
    // after Render, so that the read comes from it whatever Render left active.
    const auto pass = [&](const Color& background) {
        exportCamera->backgroundColor = background;
        exportCamera->Render();
        Graphics::SetTarget({target});
        const auto image = New<Texture2D>(screenWidth, screenHeight, TextureFormat::RGBA32, false);
        image->ReadPixels(whole);
        return image;
    };
    const Ref<Texture2D> colour = pass(mainColor);
    const Ref<Texture2D> black = pass(Color::black);
    const Ref<Texture2D> white = pass(Color::white);

    const std::vector<Color> colourPixels = colour->GetPixels();
    const std::vector<Color> blackPixels = black->GetPixels();
    const std::vector<Color> whitePixels = white->GetPixels();
    std::vector<Color> output(colourPixels.size());
    for (size_t i = 0; i < output.size(); ++i) {
        // A pixel that covers its background by a share a shows (1 - a) of it, so the black and
        // white passes differ by just that. Red 0.2 over black and 0.7 over white differ by 0.5,
        // giving alpha 0.5; an opaque pixel is equal in both and gives 1. One channel is enough,
        // as both backgrounds are grey.
        const float alpha = 1 - (whitePixels[i].r - blackPixels[i].r);
        // Where nothing was drawn, the colour pass holds only mainColor, which must not get into
        // the picture.
        output[i] = alpha != 0 ? Color(colourPixels[i].r, colourPixels[i].g, colourPixels[i].b, alpha)
                               : Color(0, 0, 0, alpha);
    }
    const auto result = New<Texture2D>(screenWidth, screenHeight, TextureFormat::RGBA32, false);
    result->SetPixels(output);
    result->Apply();
    File::WriteAllBytes(path, result->Pixels().EncodePng());

    // Four full-size textures are made for every picture, so they are released here rather than
    // left to pile up during a long export.
    for (const Ref<Texture2D>& image : {colour, black, white, result}) Destroy(image, 0);
}

}  // namespace zorb
