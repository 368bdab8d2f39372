/*
 * Shows the frame rate in two ways: a text panel instantiated from a resource template, and a
 * small immediate-mode window. The panel adds up frames and seconds on every frame, while a
 * separate task turns those sums into a text and a tint every `frequency` seconds; the panel's
 * text is rewritten each frame from the latest results. Round-trip times come in through static
 * calls, where addLastTime has to run before the addPing that measures from it. The ping data and
 * the two visibility flags are shared by all instances.
 */
#include "tools/overlays/Fps.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/base/PerRun.h"
#include "engine/base/Profiler.h"
#include "engine/base/Type.h"
#include "engine/imgui/Gui.h"
#include "engine/scene/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/RectTransform.h"
#include "engine/widgets/canvas/RectTransformUtility.h"
#include "engine/widgets/events/EventTrigger.h"
#include "engine/widgets/events/PointerEvent.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/visuals/Image.h"

namespace zorb {
namespace {

struct Shared {
    bool fpsShown = true;
    bool showFpsShown = true;
    std::vector<int> pingList;  ///< Milliseconds, newest first.
    // Despite its name, the running sum of `pingList`; the two must change together or the average
    // drifts.
    int pingMaxValue = 0;
    int pingValue = 0;
    std::string pingStr;
    std::chrono::system_clock::time_point lastTime;
};

PerRun<Shared> shared;

}  // namespace

void Fps::Describe(Type<Fps>& type) {
    type.Field("updateColor", &Fps::updateColor)
        .Field("allowDrag", &Fps::allowDrag)
        .Field("frequency", &Fps::frequency)
        .Field("nbDecimal", &Fps::nbDecimal);
}

bool& Fps::isshow() {
    return shared->fpsShown;
}

const std::vector<int>& Fps::pingList() {
    return shared->pingList;
}

const std::string& Fps::pingStr() {
    return shared->pingStr;
}

// The result is the precision of the fmt calls, which throw on a negative one.
int Fps::Decimals() const {
    return std::clamp(nbDecimal, 0, 10);
}

// Parses the shown text, so the result has its rounding: a rate of 59.94 with one decimal comes
// back as 59.9.
float Fps::CurrFPS() const {
    if (sFPS.empty()) return 0;
    try {
        return std::stof(sFPS);
    } catch (const std::exception&) {
        return 0;
    }
}

std::string Fps::GetMemoryInfo() const {
    const double megabytes = static_cast<double>(Profiler::GetTotalAllocatedMemoryLong()) / (1 << 20);
    return fmt::format("{:.{}f}MB", megabytes, Decimals());
}

void Fps::addLastTime() {
    shared->lastTime = std::chrono::system_clock::now();
}

// With 40 and 60 stored, a ping of 80 makes the list {80, 60, 40} and the sum 180; the oldest, 40,
// is then dropped, leaving 140 and an average of 70.
void Fps::addPing() {
    Shared& state = *shared;
    const auto elapsed = std::chrono::system_clock::now() - state.lastTime;
    const int milliseconds =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    state.pingList.insert(state.pingList.begin(), milliseconds);
    state.pingMaxValue += milliseconds;
    if (state.pingList.size() > pingMaxNum) {
        // Taken off the sum before the erase, while the element can still be read. One removal is
        // enough, since each call adds one entry.
        state.pingMaxValue -= state.pingList[pingMaxNum];
        state.pingList.erase(state.pingList.begin() + pingMaxNum);
    }
    state.pingValue =
        state.pingList.empty() ? 0 : state.pingMaxValue / static_cast<int>(state.pingList.size());
    state.pingStr = std::to_string(state.pingValue) + "ms";
}

int Fps::getPingValue() {
    return shared->pingValue;
}

Color Fps::TintFor(float rate) {
    if (rate >= 30) return Color::green;
    if (rate > 10) return Color::red;
    return Color::yellow;
}

void Fps::OnStarted() {
    SceneObject::DontDestroyOnLoad(GetSceneObject().GetTransform().Root().GetSceneObject());
    MakePanel();
    StartTask(Sampling());
}

void Fps::MakePanel() {
    const auto source = Resources::Load<SceneObject>("FPSUI");
    if (!source) throw Error(ErrorKind::FileNotFound, "the resources have no template \"FPSUI\"");
    go = Instantiate(*source);
    go->SetName("FPS");
    // Without this object or a canvas below it the panel stays without a parent and `canvas` stays
    // null, which turns dragging off.
    if (const Ref<SceneObject> root = SceneObject::Find("UI_Root")) {
        canvas = root->GetComponentInChildren<Canvas>();
        if (canvas) go->GetTransform().SetParent(&canvas->GetTransform(), false);
    }
    // A template without either child is accepted: the reference stays null and Refresh skips it.
    if (const Ref<Transform> background = go->GetTransform().Find("FPSBg"))
        goImage = background->GetSceneObject().GetComponent<Image>();
    if (const Ref<Transform> label = go->GetTransform().Find("FPSLabel"))
        fpsText = label->GetSceneObject().GetComponent<Text>();
    Ref<EventTrigger> trigger = go->GetComponent<EventTrigger>();
    if (!trigger) trigger = go->AddComponent<EventTrigger>();
    trigger->onDrag.Add(*this, &Fps::OnDrag);
}

void Fps::OnFrame() {
    accum += Time::DeltaTime();
    ++frames;
    Refresh();
}

void Fps::Refresh() {
    // The alpha is fixed, so the panel stays half transparent under any tint.
    if (updateColor && goImage) goImage->SetColor(Color(color.r, color.g, color.b, 0.5f));
    if (fpsText) fpsText->SetText(sFPS + " fps\n" + GetMemoryInfo() + "\n" + shared->pingStr);
}

// 30 frames in 0.5 seconds give "60.0" and green. With no time gathered yet the rate is 0 instead
// of a division by zero.
void Fps::SampleOnce() {
    const float rate = accum > 0 ? static_cast<float>(frames) / accum : 0;
    sFPS = fmt::format("{:.{}f}", rate, Decimals());
    color = TintFor(rate);
    accum = 0;
    frames = 0;
}

Task Fps::Sampling() {
    while (true) {
        SampleOnce();
        // `frequency` is read anew on each round, so a change counts from the next wait.
        co_await Seconds(frequency);
    }
}

void Fps::OnDrag(PointerEvent& event) {
    if (!allowDrag || !canvas || !go) return;
    const auto* area = dynamic_cast<RectTransform*>(&canvas->GetTransform());
    if (!area) return;
    // An overlay canvas is converted without a camera; the other modes need the one that renders
    // the canvas.
    const Ref<Camera> camera =
        canvas->renderMode == Canvas::RenderMode::Overlay ? nullptr : canvas->worldCamera;
    // The point is in the canvas's own space, which is also the panel's parent space; z is kept so
    // that dragging moves the panel only within the plane.
    if (const auto point = RectTransformUtility::ScreenToLocalPoint(*area, event.position, camera))
        go->GetTransform().SetLocalPosition({point->x, point->y, go->GetTransform().LocalPosition().z});
}

bool& ShowFps::isshow() {
    return shared->showFpsShown;
}

void ShowFps::Describe(Type<ShowFps>& type) {
    type.Field("targetFPS", &ShowFps::targetFPS)
        .Field("startRect", &ShowFps::startRect)
        .Field("updateInterval", &ShowFps::updateInterval);
}

void ShowFps::OnStarted() {
    Application::SetTargetFrameRate(targetFPS);
    lastInterval = static_cast<float>(Time::RealTimeSinceStartup());
    frames = 0;
}

void ShowFps::OnFrame() {
    ++frames;
    const auto now = static_cast<float>(Time::RealTimeSinceStartup());
    // Counted in real time, and the division uses the true elapsed time, not the nominal interval:
    // 31 frames in 0.52 seconds give 59.6, cut to 59.
    if (now <= lastInterval + updateInterval) return;
    fps = static_cast<int>(static_cast<float>(frames) / (now - lastInterval));
    frames = 0;
    lastInterval = now;
}

void ShowFps::OnGUI() {
    if (!isshow()) return;
    const Rect moved = Gui::Window(
        0, startRect,
        [this](int) {
            GuiStyle style = Gui::Skin().label;
            style.alignment = Alignment::MiddleCenter;
            style.textColor = Color::white;
            Gui::Label({0, 0, startRect.width, startRect.height},
                       fmt::format("FPS: {:.2f}", static_cast<double>(fps)), style);
        },
        "");
    // Stored for the next call, so a dragged window stays where it was put.
    startRect = moved;
}

}  // namespace zorb
