#pragma once

#include "engine/math/Geometry.h"
#include "engine/widgets/canvas/Widget.h"
#include "engine/widgets/visuals/VertexBuilder.h"

namespace zorb {

class Camera;
class Canvas;
class Material;
class Texture;

/// A point of the screen as one canvas sees it.
struct PointerRay {
    Vector2 screenPoint;
    Ref<Camera> camera;  ///< None for an overlay canvas.
    Ray ray;
};

/// A widget that its canvas draws and that pointers can hit. It keeps its triangles until they are dirty.
class Graphic : public Widget {
public:
    bool raycastTarget = true;

    static void Describe(Type<Graphic>& type);

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { Set(color_, color); }

    /// Multiplies the finished triangles' colours. It belongs to the control that shows its state on the
    /// graphic.
    const Color& Tint() const { return tint_; }
    void SetTint(const Color& tint);

    /// None means the default one.
    virtual Ref<Material> GetMaterial() const { return material_; }
    void SetMaterial(const Ref<Material>& material);

    /// None leaves the material's own.
    virtual Ref<Texture> MainTexture() const { return nullptr; }

    /// The nearest one on the object or above it.
    Ref<Canvas> GetCanvas() const;

    /// These snap to the screen's pixels on a pixel-perfect canvas, and otherwise change nothing.
    Vector2 PixelAdjustedPoint(const Vector2& point) const;
    Rect PixelAdjustedRect() const;

    /// Has the triangles built again before the frame is drawn.
    void SetVerticesDirty();

    /// The triangles, and the room that the graphic asks of a layout.
    void SetAllDirty();

    /// Builds the triangles now, with the mesh effects applied, if they are dirty.
    void Rebuild();
    const VertexBuilder& Triangles() const { return triangles_; }

    virtual bool IsHitBy(const PointerRay& pointer) const;
    virtual bool Maskable() const { return false; }

    void OnEnabled() override { SetAllDirty(); }
    void OnDisabled() override;
    void OnParentChanged() override { SetAllDirty(); }
    void OnRectChanged() override { SetVerticesDirty(); }

protected:
    /// Fills the builder, which is empty. By default with the rectangle in the graphic's colour.
    virtual void BuildMesh(VertexBuilder& mesh);

    template <class T>
    void Set(T& field, const T& value) {
        if (Changed(field, value)) SetVerticesDirty();
    }

    /// For a field that also bears on the preferred size.
    template <class T>
    void SetMeasured(T& field, const T& value) {
        if (Changed(field, value)) SetAllDirty();
    }

private:
    Color color_ = Color::white;
    Color tint_ = Color::white;
    Ref<Material> material_;
    VertexBuilder triangles_;
    bool dirty_ = false;
};

/// A graphic that rectangle masks cut off.
class MaskableGraphic : public Graphic {
public:
    static void Describe(Type<MaskableGraphic>& type);

    bool Maskable() const override { return maskable_; }
    void SetMaskable(bool maskable) { Set(maskable_, maskable); }

private:
    bool maskable_ = true;
};

}  // namespace zorb
