#include "ui/effects/PolyImage.h"

#include "ui/effects/UIVertexUtil.h"

namespace zorb {

void PolyImage::Describe(Type<PolyImage>& type) {
    type.Property("spriteRotation", &PolyImage::spriteRotation, &PolyImage::SetSpriteRotation);
}

float PolyImage::Cross(const Vector2& a, const Vector2& b) {
    return UIVertexUtil::Cross(a, b);
}

void PolyImage::BuildMesh(VertexBuilder& mesh) {
    const Ref<Sprite>& sprite = ShownSprite();
    if (!sprite || GetDrawMode() == DrawMode::Tiled || GetDrawMode() == DrawMode::Filled)
        return Image::BuildMesh(mesh);
    mesh.Clear();
    if (GetDrawMode() == DrawMode::Sliced) return BuildSliced(mesh);
    BuildSimple(mesh, PreserveAspect());
}

void PolyImage::BuildSimple(VertexBuilder& mesh, bool preserveAspect) const {
    const Sprite::Outline outline = ShownSprite()->GetOutline();
    const Rect area = DrawingRect(preserveAspect), uv = ShownSprite()->OuterUv();
    const Color32 color = GetColor();
    const bool turned = m_SpriteRotation == SpriteRotation::CCW90;
    for (const Vector2& point : outline.uv) {
        const Vector2 share = (point - uv.Min()) / glm::max(uv.Size(), Vector2(Epsilon));
        const Vector2 at = turned ? Vector2(1 - share.y, share.x) : share;
        mesh.AddVertex({Vector3(area.Min() + area.Size() * at, 0), color, point});
    }
    for (size_t i = 0; i + 2 < outline.triangles.size(); i += 3)
        mesh.AddTriangle(outline.triangles[i], outline.triangles[i + 1], outline.triangles[i + 2]);
}

void PolyImage::BuildSliced(VertexBuilder& mesh) const {
    if (!ShownSprite()->HasBorder()) return BuildSimple(mesh, false);
    const Slices slices = GetSlices();
    const auto& P = slices.positions;
    const auto& Q = slices.uv;
    Sprite::Outline outline = ShownSprite()->GetOutline();
    std::vector<Vector2>& points = outline.uv;
    std::vector<int> triangles = std::move(outline.triangles);
    const Vector2 up(0, 1), across(1, 0);
    // After these cuts every point lies in one of the nine cells.
    triangles = UIVertexUtil::CutAlongLine(points, triangles, Q[1], up);
    triangles = UIVertexUtil::CutAlongLine(points, triangles, Q[1], across);
    triangles = UIVertexUtil::CutAlongLine(points, triangles, Q[2], up);
    triangles = UIVertexUtil::CutAlongLine(points, triangles, Q[2], across);

    const auto cellOf = [&](float value, int axis) {
        for (int i = 0; i < 2; ++i) {
            if (Q[i][axis] < Q[i + 1][axis] && Q[i + 1][axis] >= value) return i;
        }
        return 2;
    };
    const Color32 color = GetColor();
    const bool turned = m_SpriteRotation == SpriteRotation::CCW90;
    for (const Vector2& point : points) {
        const int i = cellOf(point.x, 0), j = cellOf(point.y, 1);
        const float a = (point.x - Q[i].x) / std::max(Q[i + 1].x - Q[i].x, Epsilon);
        const float b = (point.y - Q[j].y) / std::max(Q[j + 1].y - Q[j].y, Epsilon);
        const Vector2 at =
            turned ? Vector2(P[3 - j].x + b * (P[2 - j].x - P[3 - j].x), P[i].y + a * (P[i + 1].y - P[i].y))
                   : Vector2(P[i].x + a * (P[i + 1].x - P[i].x), P[j].y + b * (P[j + 1].y - P[j].y));
        mesh.AddVertex({Vector3(at, 0), color, point});
    }
    const Rect centre = Rect::FromCorners(Q[1] - Epsilon, Q[2] + Epsilon);
    const auto inCentre = [&](int index) {
        const Vector2& p = points[index];
        return p.x >= centre.x && p.x <= centre.Max().x && p.y >= centre.y && p.y <= centre.Max().y;
    };
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (!FillCenter() && inCentre(a) && inCentre(b) && inCentre(c)) continue;
        mesh.AddTriangle(a, b, c);
    }
}

}  // namespace zorb
