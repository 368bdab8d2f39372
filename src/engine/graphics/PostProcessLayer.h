#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"

namespace zorb {

enum class PostProcessAntialiasing { None, FastApproximate };

/// The engine's own finishing pass over the picture of the camera on its object, run after the image
/// filters that come before it. It smooths edges when `antialiasingMode` asks for it and otherwise passes the
/// picture on unchanged; disable the component to drop the pass. Owns its material.
class PostProcessLayer final : public Component, public ImageFilter {
public:
    PostProcessAntialiasing antialiasingMode = PostProcessAntialiasing::FastApproximate;
    float contrastThreshold = 0.0312f;  ///< Brightness steps below this are no edge.
    float relativeThreshold = 0.063f;   ///< Nor are steps below this part of the brightest neighbour.
    float subpixelBlending = 0.75f;     ///< How much of an edge pixel blends with its neighbours, 0 to 1.

    static void Describe(Type<PostProcessLayer>& type);

    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

private:
    void OnDestroyed() override;

    Ref<Material> material_;
};

}  // namespace zorb
