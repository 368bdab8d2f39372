#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/DrawCall.h"

// What the parts of this folder share about drawing, beyond Graphics.h.
namespace zorb {

class Camera;

/// Gives the values that only one draw sees, such as the lights and probes around it; may give null.
using DrawValuesProvider = std::function<const ShaderValues*(const DrawCall& call)>;

void SetDrawValuesProvider(DrawValuesProvider provider);

struct ShaderTechnique;

/// Draws with that technique of the material's shader, or of another shader, in place of the active one.
void DrawWithTechnique(const DrawCall& call, ShaderTechnique& technique, int pass);

/// Fills the active viewport with the texture, through the material (none: a plain copy).
void DrawFullScreen(const Ref<Texture>& source, Material* material = nullptr, int pass = -1);

/// Publishes the main light, the ambient light and the fog to the shaders. Each camera render calls it.
void PrepareLighting();

/// A mesh that `Graphics::DrawMesh` queued in this frame, for one camera or for all.
struct QueuedMesh {
    DrawCall call;
    Ref<Camera> camera;
    std::optional<MaterialPropertyBlock> properties;
};

/// Shows the screen in the window, when one is open, as the end of each frame does.
void PresentScreen();

/// Moves the screen's picture out of the window's framebuffer into a texture of its own, as the window
/// closes.
void TakeScreenOutOfWindow();

/// Lets the screen go at the end of a run, so that the window closing after it moves no picture out (which
/// would make the screen's texture and depth, the whole size of the screen each, just before the end).
void ReleaseScreen();

/// Kept with its memory from frame to frame, so that queuing a draw allocates nothing once it has run.
const std::vector<QueuedMesh>& QueuedMeshes();

}  // namespace zorb
