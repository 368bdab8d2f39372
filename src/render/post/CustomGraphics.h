#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderTexture.h"

namespace zorb {

/// Full-screen quads drawn by hand.
namespace CustomGraphics {

/// A quad over clip space, made on first use and kept.
const Ref<Mesh>& fullScreenQuadMesh();
Ref<Mesh> CreateScreenSpaceQuadMesh();

/// Makes the texture the target and clears its colour and depth to a visible orange, so that a pass that
/// leaves pixels unwritten shows.
void SetActiveRenderTextureAndClear(const Ref<RenderTexture>& destination);
/// Draws the source through one pass of the material over the whole target.
void DrawFullscreenQuad(const Ref<Texture>& source, Material& material, int materialPass);
void Blit(const Ref<Texture>& src, const Ref<RenderTexture>& dest, Material& meterial, int meterialPass);

}  // namespace CustomGraphics
}  // namespace zorb
