#pragma once

#include "engine/graphics/DrawCall.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/visuals/Graphic.h"

namespace zorb {

/// The graphics of a canvas that sorts itself, as one mesh in the canvas's space and the few calls that draw
/// it. Graphics with one material, texture and mask share a call unless something else lies between them.
class CanvasBatch {
public:
    struct Entry {
        Ref<Graphic> graphic;
        Canvas* canvas;  ///< The nearest one. Only for comparing.
        uint32_t poseVersion;
    };

    struct Call {
        Ref<Canvas> canvas;
        Ref<Material> material;
        Ref<Texture> texture;
        Rect mask;
        MaterialPropertyBlock properties;
        IndexRange range;

        // While the mesh is built.
        std::vector<int> indexes;
        std::vector<Rect> areas;
        Rect extent;
    };

    void SetDirty() { dirty_ = true; }
    void Clear();

    /// Builds the mesh again if a graphic has changed or moved.
    void Update(Canvas& canvas);

    /// Every running graphic, visible or not, in the order of drawing.
    std::span<const Entry> Entries() const { return entries_; }
    std::span<const Call> Calls() const { return std::span(calls_).first(callCount_); }
    DrawCall ToDrawCall(const Call& call, const Matrix4& canvasToWorld) const;

private:
    /// What an object hands down to those below it.
    struct Inheritance {
        Canvas* canvas;
        Matrix4 toCanvas;
        float alpha;
        Rect mask;
    };

    bool HasMoved() const;
    void Gather(const Transform& transform, Inheritance inheritance);
    void GatherChild(const Transform& child, const Inheritance& inheritance);
    void Append(const Graphic& graphic, const Inheritance& inheritance);
    Call& CallFor(const Graphic& graphic, Canvas& canvas, const Rect& mask, const Rect& area);
    void FillMesh();

    std::vector<Entry> entries_;
    std::vector<Call> calls_;  ///< Those past the count are kept for their memory.
    size_t callCount_ = 0;
    Ref<Mesh> mesh_;
    float outerAlpha_ = 1;
    bool dirty_ = true;

    std::vector<Vector3> positions_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv0_;
    std::vector<Vector2> uv1_;
    std::vector<int> indexes_;
};

}  // namespace zorb
