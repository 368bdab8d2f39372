#include "engine/graphics/Camera.h"

#include "engine/base/PerRun.h"
#include "engine/device/Screen.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/GraphicsDraw.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ShaderDefinition.h"
#include "engine/graphics/gpu/GpuContext.h"
#include "engine/scene/Engine.h"

namespace zorb {
namespace {

struct CameraSystem {
    std::vector<Ref<Camera>> running;
    std::vector<Ref<Camera>> order;  ///< Kept for its memory.
    Camera::Events events;
    Ref<Camera> current;
    int nesting = 0;
    std::vector<std::vector<ImageFilter*>> filters;  ///< By nesting, kept for their memory.
    Ref<Material> replacement;

    CameraSystem() {
        Engine::Schedule(FramePhase::Cameras, [this] { RenderAll(); });
    }

    void RenderAll() {
        // Without a driver there is nothing to draw with; that was logged once already.
        if (GpuContext::HasFailed()) return;
        order = running;
        // By depth, keeping the order of enabling among equals; in place, since a frame allocates nothing.
        const auto depthOf = [](const Ref<Camera>& camera) { return camera ? camera->depth : 0; };
        for (size_t next = 1; next < order.size(); ++next) {
            for (size_t place = next; place > 0 && depthOf(order[place]) < depthOf(order[place - 1]);
                 --place) {
                std::swap(order[place], order[place - 1]);
            }
        }
        bool screenDrawn = false;
        for (const Ref<Camera>& camera : order) {
            if (!camera || !camera->IsActiveAndEnabled()) continue;
            if (!camera->targetTexture) screenDrawn = true;
            Guarded([&] { camera->Render(); });
        }
        order.clear();
        // With no camera on the screen, the frame shows nothing rather than the last picture drawn.
        if (!screenDrawn && Graphics::HasScreenBuffer()) {
            Guarded([] {
                const Graphics::StateScope scope;
                Graphics::SetTarget({});
                Graphics::Clear(true, true, Color::black);
            });
        }
        Renderer::UpdateVisibility();
    }
};

PerRun<CameraSystem> cameras;

/// The view of a camera at that pose, which looks along its +z; scale plays no part.
Matrix4 ViewOf(const Transform& transform) {
    return glm::inverse(Compose(transform.Position(), transform.Rotation(), Vector3(1)));
}

}  // namespace

/// One render of one camera, from culling to the image filters.
class CameraRender {
public:
    CameraRender(Camera& camera, bool withFilters) : camera_(camera), withFilters_(withFilters) {}

    void Run() {
        CameraSystem& system = *cameras;
        const Ref<Camera> self = &camera_;
        system.events.beforeCull.Notify(self);
        camera_.GetSceneObject().ForEach<CameraListener>(
            [](CameraListener& listener) { listener.OnBeforeCull(); });
        Cull();
        PrepareLighting();
        const Graphics::StateScope scope;
        const Ref<Camera> previous = std::exchange(system.current, self);
        ++system.nesting;
        camera_.rendering_ = true;
        struct Restore {
            CameraSystem& system;
            Camera& camera;
            Ref<Camera> previous;
            ~Restore() {
                camera.rendering_ = false;
                --system.nesting;
                system.current = previous;
            }
        } restore{system, camera_, previous};
        Draw(system);
        ++GpuContext::Counters().cameraRenders;
    }

private:
    void Cull() {
        auto& visible = camera_.visible_;
        DrawList& list = camera_.drawList_;
        visible.clear();
        list.Clear();
        const Frustum frustum = camera_.GetFrustum();
        const LayerMask mask = camera_.cullingMask;
        for (Renderer* renderer : Renderer::Running()) {
            if (!mask.Contains(renderer->GetSceneObject().Layer())) continue;
            if (!frustum.Intersects(renderer->GetBounds())) continue;
            visible.emplace_back(renderer);
        }
        for (const Ref<Renderer>& renderer : visible) {
            if (!renderer) continue;
            Guarded([&] {
                renderer->NotifyWillRender(camera_);
                if (renderer) renderer->Submit(camera_, list);
            });
        }
        const Vector3 position = camera_.GetTransform().Position();
        for (const QueuedMesh& queued : QueuedMeshes()) {
            const DrawCall& call = queued.call;
            if ((queued.camera && queued.camera != &camera_) || !call.mesh || !call.material) continue;
            if (!mask.Contains(call.layer)) continue;
            const Bounds bounds = call.mesh->GetBounds().Transformed(call.matrix);
            if (!frustum.Intersects(bounds)) continue;
            list.Add(call, {.queue = call.material->GetRenderQueue(),
                            .distance = glm::distance(bounds.center, position)});
        }
        cameras->events.collecting.Notify(camera_, list);
        list.Sort();
    }

    void Draw(CameraSystem& system) {
        const Ref<Camera> self = &camera_;
        // Where the picture ends up, and where the scene is drawn on its way there.
        const RenderTarget final{camera_.targetTexture};
        const bool buffered = static_cast<bool>(camera_.buffers_.texture);
        auto& filters = FiltersOf(system);
        std::optional<TemporaryTexture> scratch;
        RenderTarget scene = buffered ? camera_.buffers_ : final;
        if (!buffered && !filters.empty()) {
            const Rect pixels = camera_.PixelRect();
            scratch.emplace(RenderTextureDescriptor{
                std::max(Truncate(pixels.width), 1), std::max(Truncate(pixels.height), 1), 24,
                camera_.allowHDR ? RenderTextureFormat::RGBAHalf : RenderTextureFormat::RGBA32});
            scene = {scratch->Get()};
        }
        Graphics::SetTarget(scene);
        if (!buffered && filters.empty()) Graphics::SetViewport(camera_.PixelRect());
        Graphics::SetMatrices(camera_.WorldToCameraMatrix(), camera_.ProjectionMatrix());

        system.events.beforeRender.Notify(self);
        camera_.GetSceneObject().ForEach<CameraListener>(
            [](CameraListener& listener) { listener.OnBeforeRender(); });
        ClearTarget();
        if (camera_.depthTextureMode == DepthTextureMode::Depth) RenderDepthTexture();

        RunCommandBuffers(CameraEvent::BeforeOpaque);
        DrawItems(camera_.drawList_.Opaque());
        RunCommandBuffers(CameraEvent::AfterOpaque);
        DrawSkybox();
        RunCommandBuffers(CameraEvent::AfterSkybox);
        DrawItems(camera_.drawList_.Transparent());
        RunCommandBuffers(CameraEvent::AfterTransparent);

        system.events.afterRender.Notify(self);
        camera_.GetSceneObject().ForEach<CameraListener>(
            [](CameraListener& listener) { listener.OnAfterRender(); });

        const Ref<RenderTexture> drawn = Graphics::ActiveTarget().texture;
        if (!filters.empty()) {
            RunFilters(filters, *scene.texture, final);
        } else if (buffered && withFilters_ && !HasCommandBuffers(CameraEvent::AfterEverything)) {
            Graphics::SetTarget(final);
            Graphics::SetViewport(FinalRect());
            CopyIntoViewport(*scene.texture);
        }
        RunCommandBuffers(CameraEvent::AfterEverything);
        filters.clear();
        if (camera_.depthTexture_) {
            RenderTexture::ReleaseTemporary(camera_.depthTexture_);
            camera_.depthTexture_ = nullptr;
        }
    }

    void DrawSkybox() {
        const Ref<Material>& sky = RenderSettings::Get().skybox;
        if (camera_.clearMode != CameraClearMode::Skybox || !sky) return;
        // A cube around the camera, which the sky shaders push onto the far plane.
        Guarded(
            [&] { Graphics::DrawNow({.mesh = Primitives::GetMesh(PrimitiveType::Cube), .material = sky}); });
    }

    std::vector<ImageFilter*>& FiltersOf(CameraSystem& system) {
        if (system.filters.size() < static_cast<size_t>(system.nesting))
            system.filters.resize(system.nesting);
        auto& filters = system.filters[system.nesting - 1];
        filters.clear();
        if (!withFilters_) return filters;
        for (const Ref<Component>& component : camera_.GetSceneObject().Components()) {
            auto* filter =
                component->IsActiveAndEnabled() ? dynamic_cast<ImageFilter*>(component.Get()) : nullptr;
            if (filter) filters.push_back(filter);
        }
        return filters;
    }

    void ClearTarget() {
        switch (camera_.clearMode) {
            case CameraClearMode::Skybox:
            case CameraClearMode::SolidColor: Graphics::Clear(true, true, camera_.backgroundColor); break;
            case CameraClearMode::Depth: Graphics::Clear(true, false); break;
            case CameraClearMode::Nothing: break;
        }
    }

    /// Draws the opaque calls again, into a depth texture that shaders then see.
    void RenderDepthTexture() {
        static const ShaderId depthTexture = "_CameraDepthTexture";
        const RenderTarget target = Graphics::ActiveTarget();
        const Rect viewport = Graphics::Viewport();
        const Rect pixels = camera_.PixelRect();
        camera_.depthTexture_ = RenderTexture::GetTemporary({std::max(Truncate(pixels.width), 1),
                                                             std::max(Truncate(pixels.height), 1), 24,
                                                             RenderTextureFormat::Depth});
        camera_.depthTexture_->SetName("_CameraDepthTexture");
        Graphics::SetTarget({camera_.depthTexture_});
        Graphics::Clear(true, false);
        DrawItems(camera_.drawList_.Opaque());
        Shader::Globals().SetTexture(depthTexture, camera_.depthTexture_);
        Graphics::SetTarget(target);
        Graphics::SetViewport(viewport);
    }

    void DrawItems(std::span<DrawList::Item* const> items) {
        for (const DrawList::Item* item : items) Guarded([&] { DrawItem(item->call); });
    }

    void DrawItem(const DrawCall& call) {
        Shader* replacement = camera_.replacement_.Get();
        if (!replacement) {
            Graphics::DrawNow(call);
            return;
        }
        // What draws behind the scene (a sky dome, which may come after the opaque objects to shade only what
        // they leave) is no part of what a replacement pass renders: a shadow camera's depth, a mask.
        if (call.material->GetRenderQueue() < RenderQueue::opaque ||
            call.material->GetTag("RenderType") == "Background")
            return;
        // The material's values, drawn with the other shader.
        Ref<Material>& material = cameras->replacement;
        if (!material) material = New<Material>();
        if (!camera_.replacementTag_.empty()) {
            const std::string_view wanted = call.material->GetTag(camera_.replacementTag_);
            ShaderTechnique* technique = nullptr;
            for (ShaderTechnique& each : replacement->Definition().techniques) {
                const std::string_view tag = each.Tag(camera_.replacementTag_);
                if (!tag.empty() && (tag == "*" || tag == wanted) && (!wanted.empty() || tag == "*")) {
                    technique = &each;
                    break;
                }
            }
            if (!technique) return;
            DrawTechnique(call, *replacement, *technique);
            return;
        }
        DrawTechnique(call, *replacement, replacement->ActiveTechnique());
    }

    void DrawTechnique(const DrawCall& call, Shader& shader, ShaderTechnique& technique) {
        Ref<Material>& material = cameras->replacement;
        material->SetShader(&shader);
        material->CopyPropertiesFrom(*call.material);
        DrawCall replaced = call;
        replaced.material = material;
        DrawWithTechnique(replaced, technique, Graphics::allPasses);
    }

    bool HasCommandBuffers(CameraEvent event) const {
        return std::ranges::any_of(camera_.commandBuffers_,
                                   [&](const auto& entry) { return entry.first == event; });
    }

    void RunCommandBuffers(CameraEvent event) {
        if (!HasCommandBuffers(event)) return;
        // A buffer may take itself off the camera while it runs.
        const auto buffers = camera_.commandBuffers_;
        for (const auto& [when, buffer] : buffers) {
            if (when == event && buffer) Guarded([&] { buffer->Execute(&camera_); });
        }
    }

    void RunFilters(std::vector<ImageFilter*>& filters, RenderTexture& scene, const RenderTarget& final) {
        Ref<RenderTexture> source = &scene;
        std::vector<TemporaryTexture> steps;
        const bool fullTarget = camera_.rect == Rect{0, 0, 1, 1};
        for (size_t index = 0; index < filters.size(); ++index) {
            const bool last = index + 1 == filters.size();
            Ref<RenderTexture> destination;
            if (last && fullTarget) {
                destination = final.texture ? final.texture : &Graphics::ScreenBuffer();
            } else {
                destination = steps.emplace_back(scene.Descriptor()).Get();
            }
            Graphics::SetTarget({destination});
            Guarded([&] { filters[index]->OnRenderImage(*source, *destination); });
            source = destination;
        }
        if (!fullTarget) {
            Graphics::SetTarget(final);
            Graphics::SetViewport(FinalRect());
            CopyIntoViewport(*source);
        }
    }

    /// The camera's part of its target, whatever buffers it draws the scene into.
    Rect FinalRect() const {
        const Vector2 size = Graphics::ActiveTexture().Size();
        const Vector2 min = glm::clamp(camera_.rect.Min(), Vector2(0), Vector2(1)) * size;
        const Vector2 max = glm::clamp(camera_.rect.Max(), Vector2(0), Vector2(1)) * size;
        return Rect::FromCorners(min, glm::max(min, max));
    }

    static void CopyIntoViewport(RenderTexture& source) { DrawFullScreen(&source); }

    Camera& camera_;
    bool withFilters_;
};

void Camera::Describe(Type<Camera>& type) {
    type.Field("clearMode", &Camera::clearMode)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("rect", &Camera::rect)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("depthTextureMode", &Camera::depthTextureMode)
        .Field("allowHDR", &Camera::allowHDR);
    type.Property("aspect", &Camera::Aspect, &Camera::SetAspect).Unsaved();
    type.Property("pixelWidth", &Camera::PixelWidth).Property("pixelHeight", &Camera::PixelHeight);
}

Camera::Events& Camera::GetEvents() {
    return cameras->events;
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : cameras->running) {
        if (camera && camera->GetSceneObject().tag == "MainCamera") return camera;
    }
    return nullptr;
}

Ref<Camera> Camera::Current() {
    return cameras->current;
}

const std::vector<Ref<Camera>>& Camera::Running() {
    return cameras->running;
}

Rect Camera::PixelRect() const {
    const Vector2 size = TargetSize();
    const Vector2 min = glm::clamp(rect.Min(), Vector2(0), Vector2(1)) * size;
    const Vector2 max = glm::clamp(rect.Max(), Vector2(0), Vector2(1)) * size;
    return Rect::FromCorners(min, glm::max(min, max));
}

void Camera::SetPixelRect(const Rect& pixels) {
    const Vector2 size = TargetSize();
    rect = {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

float Camera::Aspect() const {
    // A script may set any number; the projection needs a positive, finite one.
    if (aspect_) return Clamp(*aspect_, 1e-5f, 1e5f);
    const Rect pixels = PixelRect();
    return pixels.height > 0 && pixels.width > 0 ? pixels.width / pixels.height : 1;
}

Matrix4 Camera::WorldToCameraMatrix() const {
    return view_ ? *view_ : ViewOf(GetTransform());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (projection_) return *projection_;
    const float near = nearClipPlane, far = std::max(farClipPlane, nearClipPlane + 1e-3f);
    if (orthographic) {
        const float height = orthographicSize, width = height * Aspect();
        return glm::orthoLH_NO(-width, width, -height, height, near, far);
    }
    return glm::perspectiveLH_NO(Clamp(fieldOfView, 1e-3f, 179.9f) * degreesToRadians, Aspect(),
                                 std::max(near, 1e-5f), far);
}

Matrix4 Camera::ObliqueProjection(const Plane& clipPlane) const {
    Matrix4 projection = ProjectionMatrix();
    const Vector4 plane(clipPlane.normal, clipPlane.distance);
    // The corner of the view that lies opposite the plane keeps the far plane in place.
    const Vector4 corner = glm::inverse(projection) * Vector4(Sign(plane.x), Sign(plane.y), 1, 1);
    const Vector4 scaled = plane * (2 / glm::dot(plane, corner));
    for (int column = 0; column < 4; ++column) projection[column][2] = scaled[column] - projection[column][3];
    return projection;
}

std::array<Vector3, 4> Camera::FrustumCorners(float distance) const {
    std::array<Vector3, 4> corners;
    const Vector2 viewport[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (size_t index = 0; index < 4; ++index)
        corners[index] = ViewportToCameraPoint({viewport[index], distance});
    return corners;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector4 inCamera = WorldToCameraMatrix() * Vector4(point, 1);
    const Vector4 clip = ProjectionMatrix() * inCamera;
    const float w = clip.w != 0 ? clip.w : 1e-9f;
    return {(clip.x / w + 1) / 2, (clip.y / w + 1) / 2, inCamera.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    return MultiplyPoint(CameraToWorldMatrix(), ViewportToCameraPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    return {(point.x - pixels.x) / std::max(pixels.width, 1e-6f),
            (point.y - pixels.y) / std::max(pixels.height, 1e-6f), point.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const Vector3 near = ViewportToWorldPoint({point, nearClipPlane});
    const Vector3 far = ViewportToWorldPoint({point, nearClipPlane + 1});
    const Vector3 direction = far - near;
    const float length = glm::length(direction);
    return {near, length > 0 ? direction / length : GetTransform().Forward()};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(Vector2(ScreenToViewportPoint({point, 0})));
}

void Camera::SetTargetBuffers(const Ref<RenderTexture>& color, const Ref<RenderTexture>& depthBuffer) {
    if (!color) {
        buffers_ = {};
        return;
    }
    if (!color->HasColor())
        throw Error(ErrorKind::Argument, "render texture \"{}\" has no colour to draw into", color->Name());
    if (depthBuffer && !depthBuffer->HasDepth()) {
        throw Error(ErrorKind::Argument, "render texture \"{}\" has no depth buffer", depthBuffer->Name());
    }
    buffers_ = {color, depthBuffer};
}

void Camera::SetReplacementShader(const Ref<Shader>& shader, std::string tag) {
    replacement_ = shader;
    replacementTag_ = shader ? std::move(tag) : "";
}

void Camera::AddCommandBuffer(CameraEvent event, CommandBuffer& buffer) {
    commandBuffers_.emplace_back(event, &buffer);
}

void Camera::RemoveCommandBuffer(CameraEvent event, const Ref<CommandBuffer>& buffer) {
    std::erase_if(commandBuffers_, [&](const auto& entry) {
        return entry.first == event && entry.second.Identity() == buffer.Identity();
    });
}

void Camera::CopyFrom(const Camera& other) {
    clearMode = other.clearMode;
    backgroundColor = other.backgroundColor;
    cullingMask = other.cullingMask;
    depth = other.depth;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    rect = other.rect;
    targetTexture = other.targetTexture;
    depthTextureMode = other.depthTextureMode;
    allowHDR = other.allowHDR;
    aspect_ = other.aspect_;
    view_ = other.view_;
    projection_ = other.projection_;
    Transform& transform = GetTransform();
    transform.SetPosition(other.GetTransform().Position());
    transform.SetRotation(other.GetTransform().Rotation());
    GetSceneObject().SetLayer(other.GetSceneObject().Layer());
}

void Camera::Render() {
    if (rendering_) throw Error(ErrorKind::InvalidOperation, "camera \"{}\" is rendering already", Name());
    CameraRender(*this, true).Run();
}

void Camera::RenderWithShader(Shader& shader, std::string tag) {
    const Ref<Shader> oldShader = replacement_;
    const std::string oldTag = replacementTag_;
    SetReplacementShader(&shader, std::move(tag));
    struct Restore {
        Camera& camera;
        const Ref<Shader>& shader;
        const std::string& tag;
        ~Restore() { camera.SetReplacementShader(shader, tag); }
    } restore{*this, oldShader, oldTag};
    Render();
}

void Camera::RenderToCubemap(RenderTexture& cube) {
    if (!cube.IsCube()) throw Error(ErrorKind::Argument, "render texture \"{}\" is no cube", cube.Name());
    if (rendering_) throw Error(ErrorKind::InvalidOperation, "camera \"{}\" is rendering already", Name());
    const auto oldView = view_;
    const auto oldProjection = projection_;
    const Ref<RenderTexture> oldTarget = targetTexture;
    const auto oldBuffers = buffers_;
    const Rect oldRect = rect;
    const bool oldInvert = Graphics::InvertCulling();
    struct Restore {
        Camera& camera;
        std::optional<Matrix4> view, projection;
        Ref<RenderTexture> target;
        RenderTarget buffers;
        Rect rect;
        bool invert;
        ~Restore() {
            camera.view_ = view;
            camera.projection_ = projection;
            camera.targetTexture = target;
            camera.buffers_ = buffers;
            camera.rect = rect;
            Graphics::SetInvertCulling(invert);
        }
    } restore{*this, oldView, oldProjection, oldTarget, oldBuffers, oldRect, oldInvert};
    const Vector3 position = GetTransform().Position();
    projection_ = glm::perspectiveLH_NO(90 * degreesToRadians, 1.0f, std::max(nearClipPlane, 1e-5f),
                                        std::max(farClipPlane, nearClipPlane + 1e-3f));
    rect = {0, 0, 1, 1};
    targetTexture = nullptr;
    const TemporaryTexture depthBuffer({cube.Width(), cube.Height(), 24, RenderTextureFormat::Depth});
    for (int face = 0; face < 6; ++face) {
        const auto& [across, up, ahead] = cubeFaceAxes[face];
        Matrix4 view(1);
        for (int column = 0; column < 3; ++column) {
            view[column][0] = across[column];
            view[column][1] = up[column];
            view[column][2] = ahead[column];
        }
        view[3] = {-glm::dot(across, position), -glm::dot(up, position), -glm::dot(ahead, position), 1};
        view_ = view;
        // The faces' axes make a mirror image of the world, so front faces wind the other way.
        Graphics::SetInvertCulling(glm::determinant(glm::mat3(view)) < 0 ? !oldInvert : oldInvert);
        buffers_ = {&cube, depthBuffer.Get(), face};
        CameraRender(*this, false).Run();
    }
}

void Camera::OnEnabled() {
    cameras->running.emplace_back(this);
}

void Camera::OnDisabled() {
    std::erase_if(cameras->running, [&](const Ref<Camera>& camera) { return camera.Identity() == this; });
}

void Camera::OnDestroyed() {
    commandBuffers_.clear();
    visible_.clear();
    drawList_.Clear();
    targetTexture = nullptr;
    buffers_ = {};
    replacement_ = nullptr;
}

Vector2 Camera::TargetSize() const {
    if (buffers_.texture) return buffers_.texture->Size();
    if (targetTexture) return targetTexture->Size();
    return Screen::Size();
}

Vector3 Camera::ViewportToCameraPoint(const Vector3& point) const {
    const Matrix4 inverse = glm::inverse(ProjectionMatrix());
    const Vector2 device = Vector2(point) * 2.0f - 1.0f;
    Vector4 near = inverse * Vector4(device, -1, 1);
    Vector4 far = inverse * Vector4(device, 1, 1);
    const Vector3 a = Vector3(near) / near.w, b = Vector3(far) / far.w;
    const float span = b.z - a.z;
    const float t = span != 0 ? (point.z - a.z) / span : 0;
    return a + (b - a) * t;
}

}  // namespace zorb
