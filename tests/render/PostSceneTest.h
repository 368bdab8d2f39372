#pragma once

#include <functional>

#include "engine/assets/Picture.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Texture2D.h"
#include "render/post/PostProcessingBehaviour.h"
#include "support/EngineTest.h"

namespace zorb {

/// A small scene for the full-screen effects: a floor, three boxes at different distances and a small white
/// bulb, seen by the main camera, which draws into a texture of its own.
class PostScene {
public:
    static constexpr int width = 192;
    static constexpr int height = 108;

    static Ref<Camera> Build() {
        const Ref<Camera> camera = TestEngine::Spawn<Camera>();
        camera->GetSceneObject().tag = "MainCamera";
        camera->GetTransform().SetPosition({0, 1.6f, -4.5f});
        camera->GetTransform().SetEulerAngles({12, 0, 0});
        camera->clearMode = CameraClearMode::SolidColor;
        camera->backgroundColor = {0.35f, 0.5f, 0.75f, 1};
        camera->targetTexture = New<RenderTexture>(width, height, 24);
        camera->depthTextureMode = DepthTextureMode::Depth;
        Shape(PrimitiveType::Cube, {0.3f, 0.45f, 0.25f}, {0, -0.05f, 6}, {12, 0.1f, 16});
        Shape(PrimitiveType::Cube, {0.85f, 0.2f, 0.15f}, {-1.5f, 0.5f, 0}, {1, 1, 1});
        Shape(PrimitiveType::Cube, {0.9f, 0.75f, 0.2f}, {1.4f, 0.75f, 3}, {1.5f, 1.5f, 1.5f});
        Shape(PrimitiveType::Cube, {0.25f, 0.3f, 0.8f}, {-0.5f, 1.5f, 12}, {3, 3, 3});
        Shape(PrimitiveType::Sphere, {1, 1, 1}, {0.1f, 1.2f, 0.5f}, {0.5f, 0.5f, 0.5f});
        return camera;
    }

    static void Shape(PrimitiveType type, const Color& color, Vector3 position, Vector3 scale) {
        const Ref<SceneObject> shape = Primitives::Create(type);
        const Ref<Material> material = New<Material>(Shader::Get("Unlit/Color"));
        material->SetMainColor(color);
        shape->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        shape->GetTransform().SetPosition(position);
        shape->GetTransform().SetLocalScale(scale);
    }
};

/// Frames of that scene.
class PostSceneTest : public EngineTest, public PostScene {
public:
    Ref<Camera> camera = Build();

    Picture Frame() {
        Step();
        return camera->targetTexture->ReadPixels();
    }

    Ref<PostProcessingBehaviour> AddPost() {
        return camera->GetSceneObject().AddComponent<PostProcessingBehaviour>();
    }

    /// A noise picture for the distortion.
    static Ref<Texture2D> Noise() {
        const Ref<Texture2D> texture = New<Texture2D>(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                texture->SetPixel(
                    x, y, Color(0.5f + 0.5f * std::sin(x * 0.9f), 0.5f + 0.5f * std::cos(y * 1.3f), 0));
            }
        }
        texture->Apply();
        return texture;
    }
};

/// How far two pictures are apart: the largest difference of one channel, from 0 to 255.
inline int LargestDifference(const Picture& a, const Picture& b) {
    int largest = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        largest =
            std::max({largest, std::abs(a.pixels[i].r - b.pixels[i].r),
                      std::abs(a.pixels[i].g - b.pixels[i].g), std::abs(a.pixels[i].b - b.pixels[i].b)});
    }
    return largest;
}

/// How far, from 0 to 255, a picture is from what a curve makes of each red, green and blue value of another,
/// over every seventh pixel each way. The curve gets the value and the channel (0 to 2).
inline int LargestDifferenceFromCurve(const Picture& in, const Picture& out,
                                      const std::function<float(float, int)>& curve) {
    int largest = 0;
    for (int y = 0; y < in.height; y += 7) {
        for (int x = 0; x < in.width; x += 7) {
            const Vector4 a = Color(in.At(x, y)).ToVector(), b = Color(out.At(x, y)).ToVector();
            for (int i = 0; i < 3; ++i) {
                const float want = std::clamp(curve(a[i], i), 0.0f, 1.0f);
                largest = std::max(largest, static_cast<int>(std::lround(std::abs(b[i] - want) * 255)));
            }
        }
    }
    return largest;
}

/// The mean over all pixels of how far a pixel's brightness is from its right-hand neighbour's.
inline float Contrast(const Picture& p) {
    double sum = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x + 1 < p.width; ++x) {
            sum += std::abs(Color(p.At(x, y)).Grayscale() - Color(p.At(x + 1, y)).Grayscale());
        }
    }
    return static_cast<float>(sum / (p.width * p.height));
}

/// A part of a picture.
inline Picture Crop(const Picture& p, int x0, int y0, int x1, int y1) {
    Picture part(x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) part.At(x - x0, y - y0) = p.At(x, y);
    }
    return part;
}

inline float Brightness(const Picture& p, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) sum += Color(p.At(x, y)).Grayscale();
    }
    return static_cast<float>(sum / ((x1 - x0) * (y1 - y0)));
}

}  // namespace zorb
