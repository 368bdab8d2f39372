/*
 * Draws full-screen passes by hand with two lazily built quads. Blit sets and clears the target,
 * then draws the unit quad through the material; the clip-space quad is only handed out to
 * callers.
 */
#include "render/post/CustomGraphics.h"

#include "engine/base/PerRun.h"
#include "engine/graphics/Graphics.h"

namespace zorb::CustomGraphics {
namespace {

PerRun<Ref<Mesh>> quad, unitQuad;

/// The quad from 0 to 1, wound the way front faces wind.
const Ref<Mesh>& UnitQuad() {
    Ref<Mesh>& mesh = *unitQuad;
    if (mesh) return mesh;
    mesh = New<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->SetUVs(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 3, 2, 0, 2, 1});
    return mesh;
}

}  // namespace

Ref<Mesh> CreateScreenSpaceQuadMesh() {
    const Ref<Mesh> mesh = New<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Red and green repeat the texture coordinates, with blue at 1. The triangles below run
    // counterclockwise with y up, opposite to the unit quad, so the two meshes are not
    // interchangeable under culling.
    mesh->SetColors({{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {1, 0, 1, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

const Ref<Mesh>& fullScreenQuadMesh() {
    Ref<Mesh>& mesh = *quad;
    if (!mesh) mesh = CreateScreenSpaceQuadMesh();
    return mesh;
}

void SetActiveRenderTextureAndClear(const Ref<RenderTexture>& destination) {
    Graphics::SetTarget({destination});
    Graphics::Clear(true, true, {1, 0.75f, 0.5f, 0.8f});
}

void DrawFullscreenQuad(const Ref<Texture>& source, Material& material, int materialPass) {
    material.SetMainTexture(source);
    // Declared before LoadOrtho so that it spans the projection change and the draw.
    const Graphics::StateScope saved;
    Graphics::LoadOrtho();
    Graphics::DrawNow({.mesh = UnitQuad(), .material = &material, .matrix = Matrix4(1)}, materialPass);
}

void Blit(const Ref<Texture>& src, const Ref<RenderTexture>& dest, Material& meterial, int meterialPass) {
    // The target is set outside the state scope of the draw, so it is still `dest` when that scope
    // opens.
    SetActiveRenderTextureAndClear(dest);
    DrawFullscreenQuad(src, meterial, meterialPass);
}

}  // namespace zorb::CustomGraphics
