/*
 * Measures what a canvas costs in a frame where nothing on it changes, with a frame after one
 * colour change for comparison. The figure builds the canvas, steps the engine until it has
 * settled, and takes each result as the difference between two readings of a running counter. The
 * order of readings and frames therefore decides which frame a number belongs to.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/widgets/WidgetTypes.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/CanvasSystem.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/visuals/Image.h"
#include "support/Bench.h"
#include "support/TestEngine.h"

namespace zorb {
namespace {

/// An overlay canvas of 1,000 widgets: a grid of 500 tiles, each an image with a label of Chinese and Latin
/// text over it. Gives the first tile.
Ref<Image> BuildCanvas(TestEngine& engine) {
    engine.Spawn<Camera>()->GetSceneObject().tag = "MainCamera";
    const Ref<Canvas> canvas = engine.Spawn<Canvas>();
    for (int index = 0; index < 500; ++index) {
        const Ref<Image> tile = engine.Spawn<Image>(&canvas->GetTransform());
        RectTransform& place = tile->GetRectTransform();
        place.SetAnchorMin({0, 0});
        place.SetAnchorMax({0, 0});
        place.SetSizeDelta({48, 28});
        // Integer division and remainder give 25 tiles to a row: tile 499 is in column 24 of row
        // 19, at x = 1230 and y = 590.
        place.SetAnchoredPosition({30.0f + index % 25 * 50, 20.0f + index / 25 * 30});
        tile->SetColor(Color(0.2f, 0.4f + index % 7 * 0.05f, 0.8f));
        const Ref<Text> label = engine.Spawn<Text>(&tile->GetTransform());
        label->GetRectTransform().Stretch();
        label->SetText(fmt::format("第{}关 Go", index));
    }
    return canvas->GetSceneObject().GetComponentInChildren<Image>();
}

const Figure unchangedCanvas([] {
    TestEngine engine;
    RegisterGraphicsTypes();
    RegisterWidgetTypes();
    const Ref<Image> first = BuildCanvas(engine);
    const auto frame = [&] { engine.Step(); };
    engine.Step(5);  // Every glyph is in the font's texture, and every buffer at its size.

    const CanvasSystem::Statistics& statistics = CanvasSystem::GetStatistics();
    const auto rebuiltIn = [&](const std::function<void()>& change) {
        const int64_t before = statistics.graphicsRebuilt;
        change();
        engine.Step();
        return static_cast<double>(statistics.graphicsRebuilt - before);
    };
    // Both counters are read before the unchanged frame and again before the colour change, so
    // their differences cover that one frame alone.
    const int64_t batchesBefore = statistics.batchesRebuilt;
    const int64_t callsBefore = Graphics::Counters().drawCalls;
    const double unchanged = rebuiltIn([] {});
    const double batches = static_cast<double>(statistics.batchesRebuilt - batchesBefore);
    const double calls = static_cast<double>(Graphics::Counters().drawCalls - callsBefore);
    const double changed = rebuiltIn([&] { first->SetColor(Color::red); });
    ReportAtMost("Widgets rebuilt in a frame of an unchanged canvas of 1,000 widgets", unchanged,
                 fmt::format("after one change: {}", changed), 0, "");
    ReportAtMost("Canvas meshes rebuilt in that frame", batches, 0, "");
    ReportAtMost("Draw calls of that frame", calls, "1,000 widgets", 10, "");
    // By now the frame after the colour change has run, so its rebuild is not counted here.
    ReportAtMost("Allocations in a steady frame of that canvas", static_cast<double>(AllocationsIn(frame)), 0,
                 "");
});

}  // namespace
}  // namespace zorb
