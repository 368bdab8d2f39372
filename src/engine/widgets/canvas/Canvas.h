#pragma once

#include "engine/widgets/canvas/Widget.h"

namespace zorb {

class Camera;
class CanvasBatch;

/// Draws the graphics on and below its object, in hierarchy order.
///
/// The outermost canvas is the root: it decides how all within it reach the screen. A nested canvas hides its
/// graphics when it is disabled, puts them on its own object's layer, and may be sorted by itself.
class Canvas : public Widget {
public:
    enum class RenderMode {
        Overlay,  ///< Fills the screen, over all cameras. A world unit is a pixel.
        Camera,   ///< Fills the camera's view, `planeDistance` ahead of it. Without a camera, an overlay.
        World,    ///< Stays where it is put, for every camera to see.
    };

    // These count on a root.
    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;  ///< In the world, it only serves the pointers; none then means the main camera.
    float planeDistance = 100;
    bool pixelPerfect = false;  ///< Snaps graphics to pixels when they are built.

    // These count on a root, and on a nested canvas that overrides sorting. The greater is drawn later.
    int sortingLayer = 0;
    int sortingOrder = 0;

    Canvas();
    ~Canvas() override;

    static void Describe(Type<Canvas>& type);

    // On the object, and on the object or above it; enabled or not. Null when there is none.
    static Canvas* On(const Transform& transform);
    static Canvas* NearestTo(const Transform* transform);

    /// What is drawn at that place has changed, other than by moving.
    static void SetDirtyAt(const Transform& transform);

    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override);

    Canvas& Root();
    bool IsRoot() const { return !NearestTo(GetTransform().Parent()); }
    bool SortsItself() const { return overrideSorting_ || IsRoot(); }

    /// The nearest canvas, from this one outward, that sorts itself. Its batch holds this one's graphics.
    Canvas& SortingCanvas();
    CanvasBatch& Batch() const { return *batch_; }

    /// False when it, or a canvas around it, is disabled.
    bool IsShown() const;
    bool IsOverlay();
    bool SnapsToPixels();

    /// The camera through which pointers see it; none for an overlay.
    Ref<Camera> EventCamera();

    /// The root's pixels for one unit.
    float ScaleFactor() { return Root().scaleFactor_; }

    /// Gives a root the size and pose that its mode and its scaler ask for. The frame calls it.
    void FitToScreen();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnParentChanged() override { SetDirtyAround(); }

private:
    void SetDirtyAround();
    void SetScaleFactor(float scale);
    void Place(const Vector2& size, const Vector3& center, const Quaternion& rotation, float worldHeight);

    std::unique_ptr<CanvasBatch> batch_;
    float scaleFactor_ = 1;
    bool overrideSorting_ = false;
};

}  // namespace zorb
