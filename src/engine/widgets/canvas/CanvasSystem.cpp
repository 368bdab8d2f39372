/*
 * Keeps the canvases and the graphics that wait for a rebuild and, in the layout phase of each
 * frame, turns them into a list of layers sorted from back to front. Drawing only reads that list:
 * cameras collect the calls of the canvases they show, and overlays are drawn directly in a later
 * phase of their own. All of this shares one System, whose constructor registers the callbacks
 * that drive it.
 */
#include "engine/widgets/canvas/CanvasSystem.h"

#include "engine/base/PerRun.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/canvas/CanvasBatch.h"
#include "engine/widgets/text/Text.h"

namespace zorb {
namespace {

/// A font's texture can grow only so often; then it starts afresh, once.
constexpr int maxRebuildRounds = 4;

/// A canvas that sorts itself, with what decides when it is drawn.
struct Layer {
    // May have gone by the time of drawing, so ForEachCall tests it before use.
    Ref<Canvas> canvas;
    Ref<Camera> camera;  ///< Of the pointers.
    bool overlay;
    bool inWorld;
    Vector3 center;  ///< The root's.
    int nesting;

    float DistanceFrom(const Camera& viewer) const {
        return glm::distance(center, viewer.GetTransform().Position());
    }

    // Compares from left to right: overlays end up in front, then camera depth, sorting layer and
    // sorting order decide. The distance is negated so that the farther canvas comes first, -10
    // before -5. On a tie a nested canvas follows the one around it, and the instance id settles
    // the rest, which keeps the order steady between frames.
    auto Key() const {
        // NaN would break the strict order that sorting relies on, so a number that is not finite
        // counts as 0.
        const auto number = [](float value) { return IsFinite(value) ? value : 0; };
        return std::tuple(overlay, number(camera ? camera->depth : 0), canvas->sortingLayer,
                          canvas->sortingOrder, number(camera ? -DistanceFrom(*camera) : 0), nesting,
                          canvas->InstanceId());
    }
};

Layer LayerOf(Canvas& canvas) {
    int nesting = 0;
    // The canvas counts itself: 1 with no canvas above it, 2 directly inside such a one.
    for (const Canvas* each = &canvas; each; each = Canvas::NearestTo(each->GetTransform().Parent()))
        ++nesting;
    const Canvas& root = canvas.Root();
    return {&canvas,
            canvas.EventCamera(),
            canvas.IsOverlay(),
            root.renderMode == Canvas::RenderMode::World,
            root.GetTransform().Position(),
            nesting};
}

struct System {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Layer> layers;  ///< From the back to the front.
    std::vector<Ref<Graphic>> dirtyGraphics;
    Ref<Material> defaultMaterial;
    CanvasSystem::Statistics statistics;
    Action<> willRender;

    System() {
        // The callbacks capture this, so the System must stay at the address where it was built.
        Engine::Schedule(FramePhase::Layout, [this] { Update(); });
        Engine::Schedule(FramePhase::OverlayCanvases, [this] { DrawOverlays(); });
        Camera::GetEvents().collecting += [this](Camera& camera, DrawList& list) { Submit(camera, list); };
    }

    void Update() {
        willRender.Notify();
        RebuildWidgets();
        Font::AnnounceRebuilds();
        layers.clear();
        for (const auto& canvas : canvases) {
            if (!canvas->SortsItself() || !canvas->IsShown()) continue;
            // A canvas whose update fails gets no layer and is left out of this frame, while the
            // others carry on.
            if (Guarded([&] { canvas->Batch().Update(*canvas); })) layers.push_back(LayerOf(*canvas));
        }
        std::ranges::sort(layers, {}, &Layer::Key);
    }

    void RebuildWidgets() {
        // Canvases are fitted first, since layout works within their rectangles, and graphics come
        // last, once layout has settled the sizes.
        for (const auto& canvas : canvases) Guarded([&] { canvas->FitToScreen(); });
        Layout::RebuildDirty();
        // Building one text can move glyphs that other meshes already use. The next round then
        // queues all texts again. With nothing moved and nothing queued, a round does no work.
        for (int round = 0; round < maxRebuildRounds; ++round) {
            if (Font::TakeGlyphsMoved()) {
                for (const auto& text : EngineObject::All<Text>()) text->SetVerticesDirty();
            }
            // Goes by index because a rebuild may queue more graphics and reallocate the vector.
            // The size is read at each step, so those are reached in the same round.
            for (size_t i = 0; i < dirtyGraphics.size(); ++i) {
                if (Graphic* graphic = dirtyGraphics[i].Get()) Guarded([&] { graphic->Rebuild(); });
            }
            dirtyGraphics.clear();
        }
    }

    static void ForEachCall(const Layer& layer, auto visit) {
        if (!layer.canvas || !layer.canvas->IsActiveAndEnabled()) return;
        const CanvasBatch& batch = layer.canvas->Batch();
        for (const CanvasBatch::Call& call : batch.Calls()) {
            if (!call.canvas) continue;
            DrawCall draw = batch.ToDrawCall(call, layer.canvas->GetTransform().LocalToWorld());
            // Taken from the call's own canvas, which need not be the one that owns the batch, so
            // culling masks go by the former.
            draw.layer = call.canvas->GetSceneObject().Layer();
            visit(draw);
        }
    }

    void Submit(Camera& camera, DrawList& list) const {
        for (const Layer& layer : layers) {
            // Overlays are left to DrawOverlays. A canvas in the world is offered to each camera,
            // the others only to the camera they belong to.
            if (layer.overlay || (!layer.inWorld && layer.camera != &camera)) continue;
            ForEachCall(layer, [&](const DrawCall& call) {
                if (!camera.cullingMask.Contains(call.layer)) return;
                list.Add(call, {.sortingLayer = layer.canvas->sortingLayer,
                                .sortingOrder = layer.canvas->sortingOrder,
                                .distance = layer.DistanceFrom(camera)});
            });
        }
    }

    void DrawOverlays() const {
        bool begun = false;
        for (const Layer& layer : layers) {
            if (!layer.overlay) continue;
            ForEachCall(layer, [&](const DrawCall& call) {
                // The exchange yields the old flag, so the overlay pass begins right before the
                // first call, and not at all when there is nothing to draw.
                if (!std::exchange(begun, true)) Graphics::BeginOverlay();
                Graphics::DrawNow(call);
            });
        }
    }
};

PerRun<System> state;

}  // namespace

CanvasSystem::Statistics& CanvasSystem::GetStatistics() {
    return state->statistics;
}

Action<>& CanvasSystem::WillRenderCanvases() {
    return state->willRender;
}

Material& CanvasSystem::DefaultMaterial() {
    if (!state->defaultMaterial) state->defaultMaterial = New<Material>(Shader::Get("UI/Default"));
    return *state->defaultMaterial;
}

// Searches the layers of the latest update, so a canvas added since then has no rank until the
// next one. Of three layers, the front one has rank 2.
int CanvasSystem::RankOf(const Canvas& canvas) {
    const auto& layers = state->layers;
    const auto found =
        std::ranges::find_if(layers, [&](const Layer& layer) { return layer.canvas == &canvas; });
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

void CanvasSystem::Start() {
    *state;
}

void CanvasSystem::Add(Canvas& canvas) {
    state->canvases.emplace_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(state->canvases, &canvas);
}

void CanvasSystem::QueueRebuild(Graphic& graphic) {
    state->dirtyGraphics.emplace_back(&graphic);
}

}  // namespace zorb
