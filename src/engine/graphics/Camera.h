#pragma once

#include "engine/graphics/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

class CommandBuffer;
class Renderer;

/// With no sky box, `Skybox` clears to the background colour.
enum class CameraClearMode { Skybox = 1, SolidColor, Depth, Nothing };

/// With `Depth`, the camera publishes the depth of its opaque geometry as "_CameraDepthTexture".
enum class DepthTextureMode { None, Depth };

/// The points of a render at which command buffers run.
enum class CameraEvent { BeforeOpaque, AfterOpaque, AfterSkybox, AfterTransparent, AfterEverything };

/// For a component beside a camera. From `OnBeforeRender` on, the camera's target and matrices are active.
class CameraListener {
public:
    virtual void OnBeforeCull() {}

    /// Before the clear. A viewport that is set here holds for the render.
    virtual void OnBeforeRender() {}

    /// Before the image filters.
    virtual void OnAfterRender() {}

protected:
    ~CameraListener() = default;
};

/// For a component beside a camera: a full-screen pass over its picture. Filters run in component order.
class ImageFilter {
public:
    /// Must fill the destination, which may be the screen's buffer.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

protected:
    ~ImageFilter() = default;
};

/// Draws what it sees along its +z axis. The enabled cameras render once a frame, lowest `depth` first.
class Camera final : public Component {
public:
    /// Raised for every camera.
    struct Events {
        Action<Ref<Camera>> beforeCull;
        Action<Ref<Camera>> beforeRender;
        Action<Ref<Camera>> afterRender;

        /// Lets whatever is no renderer, such as a canvas, add calls. It does its own culling.
        Action<Camera&, DrawList&> collecting;
    };

    CameraClearMode clearMode = CameraClearMode::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    LayerMask cullingMask = allLayers;
    float depth = 0;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float fieldOfView = 60;      ///< Degrees from bottom to top.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};             ///< Its part of the target, from 0 to 1.
    Ref<RenderTexture> targetTexture;  ///< None is the screen.
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    bool allowHDR = false;  ///< Image filters get a picture that can be brighter than white.

    static void Describe(Type<Camera>& type);
    static Events& GetEvents();

    /// The first enabled camera on an object tagged "MainCamera", or none.
    static Ref<Camera> Main();

    /// The camera that is rendering, or none.
    static Ref<Camera> Current();

    /// The enabled cameras, in the order they were enabled.
    static const std::vector<Ref<Camera>>& Running();

    /// `rect` in pixels of the target texture or the screen.
    Rect PixelRect() const;
    void SetPixelRect(const Rect& pixels);
    int PixelWidth() const { return Truncate(PixelRect().width); }
    int PixelHeight() const { return Truncate(PixelRect().height); }

    // Each of these three follows the camera's settings and pose, except between being set and being reset.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    Matrix4 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4& matrix) { view_ = matrix; }
    void ResetWorldToCameraMatrix() { view_.reset(); }
    Matrix4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4& matrix) { projection_ = matrix; }
    void ResetProjectionMatrix() { projection_.reset(); }

    Matrix4 CameraToWorldMatrix() const { return glm::inverse(WorldToCameraMatrix()); }
    Frustum GetFrustum() const { return Frustum::FromMatrix(ProjectionMatrix() * WorldToCameraMatrix()); }

    /// The projection with its near plane replaced by one in camera space, which faces what stays visible.
    Matrix4 ObliqueProjection(const Plane& clipPlane) const;

    /// In camera space, at that distance ahead: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> FrustumCorners(float distance) const;

    // Screen points are pixels and viewport points run from 0 to 1, both from the lower left.
    // Their z is the distance ahead of the camera.
    Vector3 WorldToViewportPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 ScreenToViewportPoint(const Vector3& point) const;
    Vector3 ViewportToScreenPoint(const Vector3& point) const;
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;

    // Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// Draws the scene into these, whatever their size. The image filters take it from there to the target;
    /// without them a command buffer at `AfterEverything` does, and without that the camera itself.
    /// None for the colour switches this off.
    void SetTargetBuffers(const Ref<RenderTexture>& color, const Ref<RenderTexture>& depthBuffer = nullptr);

    /// Draws everything with this shader. With a tag, each material gets the shader's technique that has the
    /// same value for the tag, and is left out when there is none.
    void SetReplacementShader(const Ref<Shader>& shader, std::string tag = "");
    void ResetReplacementShader() { SetReplacementShader(nullptr); }

    void AddCommandBuffer(CameraEvent event, CommandBuffer& buffer);
    void RemoveCommandBuffer(CameraEvent event, const Ref<CommandBuffer>& buffer);
    int CommandBufferCount() const { return static_cast<int>(commandBuffers_.size()); }

    /// Takes the other's settings, pose and layer.
    void CopyFrom(const Camera& other);

    /// Renders now, enabled or not, and leaves the active target as it was. Throws within its own render.
    void Render();
    void RenderWithShader(Shader& shader, std::string tag = "");

    /// Renders the six directions from its position, without image filters.
    void RenderToCubemap(RenderTexture& cube);

private:
    friend class CameraRender;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    Vector2 TargetSize() const;
    Vector3 ViewportToCameraPoint(const Vector3& point) const;

    std::optional<float> aspect_;
    std::optional<Matrix4> view_;
    std::optional<Matrix4> projection_;
    RenderTarget buffers_;
    Ref<Shader> replacement_;
    std::string replacementTag_;
    std::vector<std::pair<CameraEvent, Ref<CommandBuffer>>> commandBuffers_;
    Ref<RenderTexture> depthTexture_;
    bool rendering_ = false;

    // Kept between renders for their memory.
    std::vector<Ref<Renderer>> visible_;
    DrawList drawList_;
};

}  // namespace zorb
