#pragma once

#include "engine/graphics/ShaderValues.h"
#include "engine/math/LayerMask.h"
#include "engine/scene/Component.h"

namespace zorb {

class Material;

/// Casts its material onto the opaque renderers inside its view along its +z axis, as a slide projector casts
/// a picture. Every camera draws each renderer it reaches once more with the material, which gets
/// "u_worldToProjector": from the world to the projector's view at -1 to 1 on all three axes (the built-in
/// "Projector/Decal" reads it). Distances are in metres, angles in degrees.
class Projector final : public Component {
public:
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    float fieldOfView = 60;  ///< Degrees from bottom to top.
    float aspectRatio = 1;   ///< Width over height.
    bool orthographic = false;
    float orthographicSize = 10;  ///< Half the height of the view.
    LayerMask ignoreLayers = 0;   ///< Layers it casts nothing onto.
    Ref<Material> material;

    static void Describe(Type<Projector>& type);

    Matrix4 WorldToProjector() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend struct ProjectorSystem;

    MaterialPropertyBlock values_;  ///< Holds the matrix until the cameras have drawn.
};

}  // namespace zorb
