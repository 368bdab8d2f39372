#pragma once

#include "engine/base/Delegate.h"

namespace zorb {

class Canvas;
class Graphic;
class Material;

/// Brings the canvases up to date, after the late callbacks of each frame, and has them drawn.
namespace CanvasSystem {

/// What has been done since the start of the run.
struct Statistics {
    int64_t graphicsRebuilt = 0;
    int64_t batchesRebuilt = 0;
};

Statistics& GetStatistics();

/// Raised once a frame before the canvases are laid out and their meshes built, so that what a handler
/// changes is drawn in that frame.
Action<>& WillRenderCanvases();

Material& DefaultMaterial();

/// The place of a canvas that sorts itself among those that were last drawn, from the back; -1 if it was not.
int RankOf(const Canvas& canvas);

// For the widgets.
void Start();
void Add(Canvas& canvas);
void Remove(Canvas& canvas);
void QueueRebuild(Graphic& graphic);

}  // namespace CanvasSystem

}  // namespace zorb
