#pragma once

#include <string>

#include "engine/graphics/Camera.h"

namespace zorb {

class RenderTexture;
class Shader;
class Texture2D;

/// Renders its camera's scene with a counting shader and measures how many layers are drawn over each
/// pixel. The screen shows the counting render while it measures.
class OverdrawReader : public Component, public CameraListener, public ImageFilter {
public:
    Ref<Shader> ovdrwShader;  ///< "Hidden/CalOverDraw", found when the component starts.
    std::string replaceTag = "RenderType";
    bool isOpenOverDraw = true;
    Ref<RenderTexture> ovdrwRt;
    Ref<Texture2D> tex;

    float maxOverDraw = 0;
    float totalOverDraw = 0;
    float avgOverDraw = 0;
    Color backGroundColor;

    static void Describe(Type<OverdrawReader>& type);

    void OnStarted() override;
    void OnDestroyed() override;
    void OnBeforeCull() override;
    void OnAfterRender() override;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

    /// Reads `ovdrwRt` and fills the three results.
    void Measure();

private:
    Ref<Camera> OwnCamera() const;
    bool replaced_ = false;
};

/// Renders an effect frame by frame into numbered PNG files with an alpha channel, for sprite animations:
/// each frame is drawn over black and over white, and the difference gives the alpha.
class EffectFrame : public Component {
public:
    std::string folder = "PNG_Animations";  ///< Under the working folder; the files go to folder/object name.
    Color mainColor = Color::black;         ///< Background of the colour pass.
    int frameRate = 25;
    float frameCount = 100;
    int screenWidth = 1334;
    int screenHeight = 750;
    Ref<Camera> exportCamera;

    std::string realFolder;
    float originaltimescaleTime = 1;
    int currentIndex = 0;

    static void Describe(Type<EffectFrame>& type);

    void OnStarted() override;
    void OnFrame() override;

private:
    Task Capture();
    void WriteFrame();
};

}  // namespace zorb
