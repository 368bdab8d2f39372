#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zorb {

class Canvas;
class Image;
class SceneObject;
class Text;
struct PointerEvent;

/// A draggable panel of the UI that shows the frame rate, the memory taken and a network round-trip time.
/// Placed on an object of a scene or resource; its panel is made from the resource "FPSUI" under the canvas
/// of "UI_Root".
class Fps : public Component {
public:
    bool updateColor = true;  ///< Tint the panel by the frame rate.
    bool allowDrag = true;
    float frequency = 0.5f;  ///< Seconds between updates.
    int nbDecimal = 1;       ///< Decimals of the texts, used clamped to 0 … 10.

    float accum = 0;  ///< Seconds since the last update.
    int frames = 0;
    Color color = Color::white;
    std::string sFPS;

    Ref<SceneObject> go;
    Ref<Canvas> canvas;
    Ref<Image> goImage;
    Ref<Text> fpsText;

    static constexpr int pingMaxNum = 2;

    static void Describe(Type<Fps>& type);

    /// The last frame-rate text as a number; 0 before the first.
    float CurrFPS() const;
    std::string GetMemoryInfo() const;

    /// Marks the moment a ping is sent, and takes its answer.
    static void addLastTime();
    static void addPing();
    static int getPingValue();
    static bool& isshow();
    static const std::vector<int>& pingList();
    static const std::string& pingStr();

    /// The tint for a frame rate: green from 30, red above 10, yellow otherwise.
    static Color TintFor(float rate);

    void OnStarted() override;
    void OnFrame() override;

private:
    int Decimals() const;
    void MakePanel();
    void Refresh();
    void SampleOnce();
    Task Sampling();
    void OnDrag(PointerEvent& event);
};

/// A tiny draggable window of the immediate-mode GUI with the whole frames a second; sets the target frame
/// rate when it starts.
class ShowFps : public Component {
public:
    int targetFPS = 30;
    Rect startRect{5, 5, 100, 30};
    float updateInterval = 0.5f;  ///< Seconds.
    float lastInterval = 0;
    int frames = 0;
    int fps = 0;

    static bool& isshow();
    static void Describe(Type<ShowFps>& type);

    void OnStarted() override;
    void OnFrame() override;
    void OnGUI() override;
};

}  // namespace zorb
