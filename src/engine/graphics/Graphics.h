#pragma once

#include "engine/graphics/DrawCall.h"
#include "engine/graphics/RenderTexture.h"

namespace zorb {

class Camera;

/// Where drawing goes.
struct RenderTarget {
    Ref<RenderTexture> texture;  ///< None is the screen.
    Ref<RenderTexture> depth;    ///< In place of the texture's own depth buffer.
    int face = 0;                ///< Of a cube.
};

/// What has been done since the start of the run.
struct GraphicsCounters {
    int64_t drawCalls = 0;  ///< Full-screen passes included.
    int64_t triangles = 0;
    int64_t fullScreenPasses = 0;
    int64_t cameraRenders = 0;
    int64_t variantsCompiled = 0;
    int64_t uploadedBytes = 0;
    int64_t gpuObjectsMade = 0;
    int64_t liveGpuObjects = 0;
};

/// The calls that reached the driver to set its state while the audit was on, in every run since.
struct StateAudit {
    int64_t changes = 0;
    int64_t redundant = 0;  ///< Of them, those that set what the driver reported as set already.
};

/// Drawing outside the renderers. The first call that needs the driver makes its context.
class Graphics {
public:
    /// For a pass number: every pass that the material has not switched off.
    static constexpr int allPasses = -1;

    /// Puts back the target, the viewport, the matrices and the winding when it goes out of scope.
    class StateScope {
    public:
        StateScope();
        StateScope(const StateScope&) = delete;
        ~StateScope();

    private:
        RenderTarget target_;
        Rect viewport_;
        Matrix4 view_;
        Matrix4 projection_;
        bool invertCulling_;
    };

    /// The cameras draw the mesh in this frame, as if a renderer on that layer held it: all, or the one
    /// given.
    static void DrawMesh(Mesh& mesh, const Matrix4& matrix, Material& material, int layer = 0,
                         const Ref<Camera>& camera = nullptr, int subMesh = 0,
                         const MaterialPropertyBlock* properties = nullptr);

    /// Draws at once, with the active target and matrices.
    static void DrawNow(const DrawCall& call, int pass = allPasses);

    /// Draws the texture into that rectangle of the active viewport, in the units of the active matrices, as
    /// the overlay's pixels are: through the material (none: a plain copy), which sees it as "_MainTex".
    static void DrawTexture(const Rect& area, const Ref<Texture>& texture, Material* material = nullptr);

    /// Gets ready to draw over the finished picture: the target is the screen, with its depth and stencil
    /// cleared, and the world is its pixels from the lower left corner.
    static void BeginOverlay();

    /// Fills the destination (none: the screen) with the source, and leaves it the active target.
    static void Blit(Texture& source, const Ref<RenderTexture>& destination);

    /// The same through a material, which sees the source as "_MainTex". Depth and culling play no part.
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, Material& material,
                     int pass = allPasses);

    /// The texture that the screen shows. A new one takes its place when the resolution changes.
    static RenderTexture& ScreenBuffer();

    /// Whether anything has drawn on the screen yet.
    static bool HasScreenBuffer();

    /// What the player sees now, opaque, as a screenshot shows it.
    static Picture ReadScreen();

    static const RenderTarget& ActiveTarget();

    /// The active target's texture, which may be the screen's.
    static RenderTexture& ActiveTexture();

    /// The viewport becomes the whole target.
    static void SetTarget(const RenderTarget& target);

    /// In pixels of the active target.
    static Rect Viewport();
    static void SetViewport(const Rect& viewport);

    /// Within the viewport. The stencil goes with the depth.
    static void Clear(bool depth, bool color, const Color& background = Color::clear);

    /// From the world to a view along +z, and from there to -1 to 1 on all axes.
    static void SetMatrices(const Matrix4& view, const Matrix4& projection);

    /// The viewport runs from 0 to 1 in x and y.
    static void LoadOrtho();

    /// While it is on, front faces wind the other way, as they do in a mirror.
    static bool InvertCulling();
    static void SetInvertCulling(bool invert);

    /// From 1 to 3, which is the first. Shaders see the lower two as the keywords TIER_1 and TIER_2.
    static int Tier();
    static void SetTier(int tier);

    static const GraphicsCounters& Counters();

    /// While on, the calls that reach the driver to set its state are counted, and those that set what it
    /// reports as set already counted apart. Each asks the driver, so this is for measuring only.
    static void AuditState(bool on);
    static const StateAudit& StateAudited();

    /// Whether the engine drops calls that would set the driver's state to what it is: on, but to measure
    /// what that saves.
    static void ShadowState(bool on);
};

/// Registers the classes and importers of this folder.
void RegisterGraphicsTypes();

}  // namespace zorb
