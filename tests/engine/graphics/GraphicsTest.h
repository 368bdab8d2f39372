#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "support/EngineTest.h"

namespace zorb {

/// Scenes of plain shapes, rendered off screen and read back.
class GraphicsTest : public EngineTest {
protected:
    static constexpr int side = 64;

    /// A camera at that place looking along +z, drawing over blue into a texture of its own.
    static Ref<Camera> MakeCamera(Vector3 position = {0, 0, -5}) {
        const Ref<Camera> camera = Spawn<Camera>();
        camera->GetTransform().SetPosition(position);
        camera->clearMode = CameraClearMode::SolidColor;
        camera->backgroundColor = Color::blue;
        camera->targetTexture = New<RenderTexture>(side, side, 24);
        return camera;
    }

    /// An unlit shape of one colour.
    static Ref<SceneObject> Shape(const Color& color, Vector3 position = {},
                                  PrimitiveType type = PrimitiveType::Cube) {
        const Ref<SceneObject> shape = Primitives::Create(type);
        shape->GetComponent<MeshRenderer>()->SetSharedMaterial(Flat(color));
        shape->GetTransform().SetPosition(position);
        return shape;
    }

    static Ref<Material> Flat(const Color& color) {
        const Ref<Material> material = New<Material>(Shader::Get("Unlit/Color"));
        material->SetMainColor(color);
        return material;
    }

    static Color PixelOf(RenderTexture& texture, int x, int y, int face = 0) {
        return texture.ReadPixels(face).At(x, y);
    }

    static Color Middle(RenderTexture& texture, int face = 0) {
        return PixelOf(texture, texture.Width() / 2, texture.Height() / 2, face);
    }
};

}  // namespace zorb
