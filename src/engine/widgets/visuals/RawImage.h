#pragma once

#include "engine/widgets/visuals/Graphic.h"

namespace zorb {

/// Stretches a texture, or a part of it, over its rectangle.
class RawImage : public MaskableGraphic {
public:
    static void Describe(Type<RawImage>& type);

    Ref<Texture> MainTexture() const override { return texture_; }
    void SetTexture(const Ref<Texture>& texture) { Set(texture_, texture); }
    const Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) { Set(uvRect_, uv); }

    /// Makes the rectangle as large as the shown part of the texture.
    void SetNativeSize();

protected:
    void BuildMesh(VertexBuilder& mesh) override { mesh.AddRect(PixelAdjustedRect(), uvRect_, GetColor()); }

private:
    Ref<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace zorb
