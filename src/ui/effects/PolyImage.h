#pragma once

#include "engine/widgets/visuals/Image.h"

namespace zorb {

/// An image that draws its sprite's tight outline rather than its whole rectangle, for simple and sliced
/// sprites, optionally turned a quarter counter-clockwise. It saves filling the empty parts of large
/// pictures.
class PolyImage : public Image {
public:
    enum class SpriteRotation { NONE = 0, CCW90 = 1 };

    static constexpr float Epsilon = 0.000001f;

    static void Describe(Type<PolyImage>& type);

    SpriteRotation spriteRotation() const { return m_SpriteRotation; }
    void SetSpriteRotation(SpriteRotation rotation) { Set(m_SpriteRotation, rotation); }

    static float Cross(const Vector2& a, const Vector2& b);

protected:
    void BuildMesh(VertexBuilder& mesh) override;

private:
    void BuildSimple(VertexBuilder& mesh, bool preserveAspect) const;
    void BuildSliced(VertexBuilder& mesh) const;

    SpriteRotation m_SpriteRotation = SpriteRotation::NONE;
};

}  // namespace zorb
