/*
 * Turns draw calls into OpenGL calls and shows the finished picture in the window. The target,
 * viewport, matrices and winding sit in one per-run state, which the setters change and the next
 * draw reads. Immediate draws and full-screen passes go through `Draw`, which chooses the passes,
 * and `DrawPass`, which finds the program, settles depth, applies the pass state and issues the
 * call. `DrawMesh` only queues, and the queue is emptied in the present phase. The screen is a
 * render texture made at first need, which can live in the window's own framebuffer while the
 * window shows it whole and unscaled.
 */
#include "engine/graphics/Graphics.h"

#include <optional>

#include "engine/base/PerRun.h"
#include "engine/device/Display.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsDraw.h"
#include "engine/graphics/ShaderDefinition.h"
#include "engine/graphics/gpu/Gl.h"
#include "engine/graphics/gpu/GpuContext.h"
#include "engine/graphics/gpu/ShaderProgram.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

struct GraphicsState {
    RenderTarget target;
    Rect viewport;
    Matrix4 view{1};
    Matrix4 projection{1};
    bool invertCulling = false;
    int tier = 1;
    // Null until `ScreenBuffer` first makes it, and again after `ReleaseScreen`.
    Ref<RenderTexture> screen;
    /// Something has drawn that uses the screen's depth or stencil, which the window must then have.
    bool screenDepthUsed = false;
    Ref<Mesh> quad;
    Ref<Material> copy;
    Ref<Material> error;
    // Shared by `DrawFullScreen` and `DrawTexture`, which clear it before and after use so that no
    // texture of one pass reaches the next.
    MaterialPropertyBlock blitValues;
    std::vector<QueuedMesh> queued;  ///< Cleared each frame, keeping its memory.
    DrawValuesProvider drawValues;
    std::vector<Color32> shown;  ///< Kept for its memory.
    /// What a full-screen pass sees of the camera it serves: its position and its clip planes. The pass
    /// itself draws with identity matrices, from which neither could be read.
    struct PassCamera {
        Vector3 position;
        Vector3 clip;
    };
    // Set only while `DrawFullScreen` draws. When it is empty, `DrawPass` works the camera out
    // from the active matrices.
    std::optional<PassCamera> passCamera;

    GraphicsState() {
        Engine::Schedule(FramePhase::Present, [this] {
            queued.clear();
            Present();
        });
    }

    /// Shows the screen's picture in the window, when there is one.
    void Present() {
        Display* display = Display::Current();
        if (!display || !screen) {
            // Nothing reads the picture back, so hand the frame's commands to the driver here: it queues them
            // until then, and its queue would grow every frame.
            if (screen) glFlush();
            return;
        }
        // Presenting changes the target and viewport, so the scope gives the caller's back on each
        // way out.
        const Graphics::StateScope scope;
        Graphics::SetTarget({});
        if (GpuContext::DrawsIntoWindow()) {
            DrawIntoWindow(*display);
            return;
        }
        if (shown.empty()) Log::Info("the window shows a copy of each frame, read back from the driver");
        // One entry per pixel. The width is widened before the product, so the multiplication is
        // not done in `int`.
        shown.resize(static_cast<size_t>(screen->Width()) * screen->Height());
        glReadPixels(0, 0, screen->Width(), screen->Height(), GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
        display->Show(shown, screen->Width(), screen->Height());
    }

    /// Swaps the window's framebuffer in, when the screen is drawn straight into it. Otherwise copies the
    /// screen into it, scaled to fit and centred, and swaps.
    void DrawIntoWindow(Display& display) {
        const int width = screen->Width(), height = screen->Height();
        const PixelArea area = display.Place(width, height);
        // The window's own size is asked of the window system only as the screen moves into it, since the
        // question waits for the system to catch up; once there, the window's events tell of any change.
        const bool whole = area.x == 0 && area.y == 0 && area.width == width && area.height == height &&
                           (screen->IsInWindow() || GpuContext::WindowHoldsScreen(width, height));
        // The frame was drawn into the window already, so there is nothing to copy.
        if (whole && screen->IsInWindow()) {
            GpuContext::SwapWindow();
            return;
        }
        // The window no longer shows the screen whole (or shows it whole from now on): the screen lives in
        // a texture of its own at least for this frame.
        screen->SetInWindow(false);
        // Settled before the copy, because giving the window depth can make its surface again,
        // which would lose a picture already copied there. Depth is asked for only if the screen
        // has used it.
        const bool intoWindow = whole && (!screenDepthUsed || GpuContext::GiveWindowDepth());
        // The screen has just moved to its own texture, so it is bound again as the framebuffer to
        // read from. The next line then turns only the drawing side to the window.
        Graphics::SetTarget({});
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // A scissor left on would cut both the clear and the blit.
        glDisable(GL_SCISSOR_TEST);
        if (area.x > 0 || area.y > 0) {
            // Bars where the window is wider or taller than the screen.
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        // At equal size each pixel is copied exactly; only a stretched picture is filtered.
        const bool scaled = area.width != width || area.height != height;
        glBlitFramebuffer(0, 0, width, height, area.x, area.y, area.x + area.width, area.y + area.height,
                          GL_COLOR_BUFFER_BIT, scaled ? GL_LINEAR : GL_NEAREST);
        GpuContext::SwapWindow();
        // The window keeps what was swapped in, so the screen's picture goes on from there.
        if (intoWindow) screen->SetInWindow(true);
    }

    /// Whether the window's own framebuffer can hold a new screen of that size.
    static bool WindowHoldsScreen(int width, int height) {
        Display* display = Display::Current();
        if (!display || !GpuContext::DrawsIntoWindow()) return false;
        const PixelArea area = display->Place(width, height);
        return area.x == 0 && area.y == 0 && area.width == width && area.height == height &&
               GpuContext::WindowHoldsScreen(width, height);
    }
};

PerRun<GraphicsState> state;

// The number is an index into the table, so the order of the entries is their meaning. Numbers
// outside are clamped: 5 gives `GL_SRC_ALPHA`, -3 gives `GL_ZERO`, and 42 gives the last entry,
// `GL_ONE_MINUS_SRC_ALPHA`.
GLenum GlFactor(float number) {
    static const GLenum factors[] = {GL_ZERO,
                                     GL_ONE,
                                     GL_DST_COLOR,
                                     GL_SRC_COLOR,
                                     GL_ONE_MINUS_DST_COLOR,
                                     GL_SRC_ALPHA,
                                     GL_ONE_MINUS_SRC_COLOR,
                                     GL_DST_ALPHA,
                                     GL_ONE_MINUS_DST_ALPHA,
                                     GL_SRC_ALPHA_SATURATE,
                                     GL_ONE_MINUS_SRC_ALPHA};
    return factors[Clamp(Truncate(number), 0, static_cast<int>(std::size(factors)) - 1)];
}

GLenum GlOperation(float number) {
    static const GLenum operations[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN,
                                        GL_MAX};
    return operations[Clamp(Truncate(number), 0, static_cast<int>(std::size(operations)) - 1)];
}

// Both ends of the table are `GL_ALWAYS`, so a number clamped from either side, such as -1 or 20,
// switches the test off in effect. 4 gives `GL_LEQUAL`.
GLenum GlComparison(float number) {
    static const GLenum comparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                         GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return comparisons[Clamp(Truncate(number), 0, static_cast<int>(std::size(comparisons)) - 1)];
}

// Counting up and down wraps: in an 8-bit stencil, 255 goes to 0 rather than staying at 255.
GLenum GlStencilOperation(float number) {
    static const GLenum operations[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR_WRAP, GL_DECR_WRAP, GL_INVERT};
    return operations[Clamp(Truncate(number), 0, static_cast<int>(std::size(operations)) - 1)];
}

// Resolves a word of the pass state to a number. A word without a property is its own number;
// otherwise the first set of values that has the property decides, null sets are passed over, and
// 0 is the answer when none has it. It keeps only a view of the list, which must outlive it.
class StateReader {
public:
    explicit StateReader(std::span<const ShaderValues* const> values) : values_(values) {}

    float operator()(const StateWord& word) const {
        if (word.property == ShaderId()) return word.number;
        for (const ShaderValues* each : values_) {
            if (each && each->Find(word.property)) return each->GetFloat(word.property);
        }
        return 0;
    }

private:
    std::span<const ShaderValues* const> values_;
};

// Sets or switches off each feature the pass may use, so that nothing carries over from the draw
// before. A full-screen pass ignores the pass's culling and depth settings but keeps its blending,
// colour mask and stencil.
void ApplyState(const PassState& pass, std::span<const ShaderValues* const> values, bool fullScreen) {
    const StateReader read(values);
    if (pass.blend) {
        glEnable(GL_BLEND);
        const GLenum source = GlFactor(read(pass.sourceBlend)),
                     destination = GlFactor(read(pass.destinationBlend));
        if (pass.separateAlphaBlend) {
            glBlendFuncSeparate(source, destination, GlFactor(read(pass.sourceAlphaBlend)),
                                GlFactor(read(pass.destinationAlphaBlend)));
        } else {
            glBlendFunc(source, destination);
        }
        glBlendEquation(GlOperation(read(pass.blendOperation)));
    } else {
        glDisable(GL_BLEND);
    }
    const auto cull = static_cast<CullMode>(Truncate(read(pass.cull)));
    // Any mode other than off and front culls the back faces.
    if (fullScreen || cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
    }
    // Front faces wind clockwise, as the triangles of `FullScreenQuad` do. A mirrored view turns
    // them round, so the flag swaps the winding and not the culled side.
    glFrontFace(state->invertCulling ? GL_CCW : GL_CW);
    // With the test switched off the driver would write no depth either, so "off" passes everything.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(fullScreen ? GL_ALWAYS : GlComparison(read(pass.depthTest)));
    glDepthMask(!fullScreen && read(pass.depthWrite) != 0);
    const float factor = read(pass.offsetFactor), units = read(pass.offsetUnits);
    if (factor != 0 || units != 0) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(factor, units);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    // From the highest bit down these are red, green, blue and alpha: 15 writes all four, and 14
    // leaves alpha as it is.
    const int mask = Truncate(read(pass.colorMask));
    glColorMask((mask & 8) != 0, (mask & 4) != 0, (mask & 2) != 0, (mask & 1) != 0);
    if (pass.stencil) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GlComparison(read(pass.stencilComparison)), Truncate(read(pass.stencilReference)),
                      static_cast<GLuint>(Truncate(read(pass.stencilReadMask))));
        // The stencil changes only where both the stencil and the depth test pass; a fragment that
        // fails either keeps the old value.
        glStencilOp(GL_KEEP, GL_KEEP, GlStencilOperation(read(pass.stencilOperation)));
        glStencilMask(static_cast<GLuint>(Truncate(read(pass.stencilWriteMask))));
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

/// Near plane, far plane, and 1 when orthographic, from a projection as `Camera` makes them.
Vector3 ClipOf(const Matrix4& projection) {
    // Solves the depth row of the matrix for the planes that made it. With near 1 and far 3 a
    // perspective matrix has m22 = 2 and m32 = -3, which gives 3 / 3 = 1 and 3 / 1 = 3. The
    // orthographic matrix of `BeginOverlay` has m22 = 0.001 and m32 = 0, which gives -1000 and
    // 1000.
    const float m22 = projection[2][2], m32 = projection[3][2];
    // This element is what makes w depend on depth, so it is zero only without perspective.
    if (projection[2][3] == 0) {
        if (m22 == 0) return {0, 1, 1};
        return {-(m32 + 1) / m22, (1 - m32) / m22, 1};
    }
    // Either value would make one of the divisions below divide by zero, as a far plane at
    // infinity does with m22 = 1. Fixed planes are given instead.
    if (m22 == 1 || m22 == -1) return {0.3f, 1000, 0};
    return {-m32 / (m22 + 1), -m32 / (m22 - 1), 0};
}

void BindActiveTarget();

Material& ErrorMaterial() {
    if (!state->error) state->error = New<Material>(Shader::Get("Hidden/Error"));
    return *state->error;
}

// The corners are clip coordinates already, so under identity matrices the quad covers the whole
// viewport. It is made once and kept for the run.
Mesh& FullScreenQuad() {
    if (!state->quad) {
        state->quad = New<Mesh>();
        state->quad->SetName("Full-screen quad");
        state->quad->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        state->quad->SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        state->quad->SetTriangles({0, 1, 2, 0, 2, 3});
    }
    return *state->quad;
}

// A sub-mesh past the last one falls back to the last, while an explicit range must fit. Of 9
// indices, first 3 with count 6 ends at 9 and passes; first 6 with count 6 ends at 12 and throws.
IndexRange RangeOf(const DrawCall& call) {
    const Mesh& mesh = *call.mesh;
    if (!call.range) return mesh.SubMeshRange(std::min(call.subMesh, std::max(mesh.SubMeshCount() - 1, 0)));
    const IndexRange range = *call.range;
    if (range.first < 0 || range.count < 0 || range.first + range.count > std::ssize(mesh.Triangles())) {
        throw Error(ErrorKind::OutOfRange, "indices {} to {} lie outside the {} of mesh \"{}\"", range.first,
                    range.first + range.count, mesh.Triangles().size(), mesh.Name());
    }
    return range;
}

/// Whether a pass would draw otherwise than with no depth and stencil buffers at all: whether it tests
/// stencil, writes depth, or tests depth by a comparison that fails against the cleared depth. A full-screen
/// pass does neither of the last two.
bool UsesDepthBuffer(const PassState& pass, std::span<const ShaderValues* const> values, bool fullScreen) {
    if (pass.stencil) return true;
    if (fullScreen) return false;
    const StateReader read(values);
    const GLenum test = GlComparison(read(pass.depthTest));
    // The cleared depth is 1, the greatest there is, so `GL_LEQUAL` passes everything, just as no
    // test would. `GL_LESS` would already drop a fragment at exactly 1.
    return read(pass.depthWrite) != 0 || (test != GL_ALWAYS && test != GL_LEQUAL);
}

/// Before a draw that uses the depth and stencil it draws with, they are made: a render texture's at the
/// first such draw, and a window's, where it was made without them, by making its surface again. Until then
/// they hold their cleared values, which no draw could tell apart from none.
void RequireDepth(const PassState& pass, std::span<const ShaderValues* const> values, bool fullScreen) {
    // The depth in use belongs to the separate depth texture if one is set, else to the target
    // texture, else to the screen.
    const RenderTarget& target = state->target;
    RenderTexture* const owner = target.depth     ? target.depth.Get()
                                 : target.texture ? target.texture.Get()
                                                  : state->screen.Get();
    if (!owner) return;
    const bool screen = owner == state->screen.Get();
    const bool made = owner->IsInWindow() ? GpuContext::WindowHasDepth() : !owner->DepthWaits();
    // For the screen, depth that exists is not enough to stop here: its use must be noted once, so
    // that later moves into the window bring depth along. After that the pass is no longer
    // examined.
    if ((made && (!screen || state->screenDepthUsed)) || !UsesDepthBuffer(pass, values, fullScreen)) return;
    // The window must have them too wherever the screen goes into it from now on.
    if (screen) state->screenDepthUsed = true;
    if (made) return;
    if (owner->IsInWindow()) {
        // The picture waits in the screen's texture while the window's framebuffer is made again.
        owner->SetInWindow(false);
        // If the window cannot be given depth, the screen stays in its own texture.
        if (GpuContext::GiveWindowDepth()) owner->SetInWindow(true);
    } else {
        owner->RequireDepth();
    }
    // The steps above can change the framebuffer behind the target, so it is bound anew before the
    // draw goes on.
    BindActiveTarget();
}

// Draws one pass of one call. The program is found first, because without one, and without the
// error program to stand in, the method returns before it has touched the driver's state or
// counted anything.
void DrawPass(const DrawCall& call, Material& material, ShaderPass& pass, IndexRange range, bool fullScreen) {
    Shader& shader = *material.GetShader();
    const ShaderValues* drawValues = state->drawValues ? state->drawValues(call) : nullptr;
    // Earlier entries win: the call's own properties override the material, which overrides the
    // provider's values, and the shader globals come last. `StateReader` searches in this same
    // order.
    const std::array<const ShaderValues*, 4> values = {call.properties, &material, drawValues,
                                                       &Shader::Globals()};
    const ShaderProgram* program = ShaderProgram::For(shader.Definition(), pass, values);
    const ShaderDefinition* definition = &shader.Definition();
    if (!program) {
        // What does not compile shows in magenta.
        Material& error = ErrorMaterial();
        // The error material has nothing further to fall back on.
        if (&material == &error) return;
        ShaderPass& errorPass = error.GetShader()->ActiveTechnique().passes[0];
        program = ShaderProgram::For(error.GetShader()->Definition(), errorPass, {});
        definition = &error.GetShader()->Definition();
        if (!program) return;
    }
    // The state comes from the pass that was asked for even when the error program draws, so the
    // magenta shape keeps that pass's blending, depth and culling.
    RequireDepth(pass.state, values, fullScreen);
    ApplyState(pass.state, values, fullScreen);
    const auto& camera = state->passCamera;
    // Without a pass camera, the position is the last column of the inverted view matrix, the
    // point that the view moves to the origin.
    DrawInputs inputs{
        .objectToWorld = call.matrix,
        .view = state->view,
        .projection = state->projection,
        .cameraPosition = camera ? camera->position : Vector3(glm::inverse(state->view)[3]),
        .cameraClip = camera ? camera->clip : ClipOf(state->projection),
        .viewport = {state->viewport.x, state->viewport.y, state->viewport.width, state->viewport.height},
        .time = Time::SinceSceneLoad(),
        .values = values,
        .shader = definition};
    program->Use(inputs);
    call.mesh->Bind();
    // With an index buffer bound, the pointer argument is an offset in bytes: a range that starts
    // at index 6 starts at byte 24 with 4-byte indices.
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(range.first) * sizeof(int)));
    // A vertex array remembers the index buffer bound while it is active, so leaving this one
    // bound would let a later binding change the mesh.
    glBindVertexArray(0);
    GraphicsCounters& counters = GpuContext::Counters();
    ++counters.drawCalls;
    counters.triangles += range.count / 3;
    if (fullScreen) ++counters.fullScreenPasses;
}

// Immediate draws of every kind end up here. A call without mesh, material or indices draws
// nothing and does not even make the context, while a material without a shader is drawn with the
// error material. A bad range throws before any state has changed.
void Draw(const DrawCall& call, int passIndex, bool fullScreen, ShaderTechnique* technique = nullptr) {
    if (!call.mesh || !call.material) return;
    Material& material = call.material->GetShader() ? *call.material : ErrorMaterial();
    const IndexRange range = RangeOf(call);
    if (range.count == 0) return;
    GpuContext::Require();
    auto& passes = (technique ? *technique : material.GetShader()->ActiveTechnique()).passes;
    // A pass asked for by number is drawn even if the material has switched it off; only a draw of
    // all passes heeds the switches.
    if (passIndex != Graphics::allPasses) {
        DrawPass(call, material, At(passes, passIndex), range, fullScreen);
        return;
    }
    for (ShaderPass& pass : passes) {
        if (material.IsPassEnabled(pass.nameId)) DrawPass(call, material, pass, range, fullScreen);
    }
}

// Reads the target from the state, so that must be stored first. With no texture set it asks for
// the screen, which may be made or replaced on the way.
void BindActiveTarget() {
    const RenderTarget& target = state->target;
    RenderTexture& texture = target.texture ? *target.texture : Graphics::ScreenBuffer();
    texture.BindAsTarget(target.depth.Get(), target.face);
}

}  // namespace

void DrawWithTechnique(const DrawCall& call, ShaderTechnique& technique, int pass) {
    Draw(call, pass, false, &technique);
}

void DrawFullScreen(const Ref<Texture>& source, Material* material, int pass) {
    static const ShaderId mainTexture = "_MainTex";
    if (!material) {
        if (!state->copy) state->copy = New<Material>(Shader::Get("Hidden/Copy"));
        material = state->copy.Get();
    }
    // Kept for two uses: to put the matrices back at the end, and to describe the camera to the
    // pass. From the identity matrices a shader would get a camera at the origin with planes at -1
    // and 1.
    const Matrix4 view = state->view, projection = state->projection;
    Graphics::SetMatrices(Matrix4(1), Matrix4(1));
    state->passCamera = GraphicsState::PassCamera{glm::inverse(view)[3], ClipOf(projection)};
    MaterialPropertyBlock& values = state->blitValues;
    values.Clear();
    if (source) values.SetTexture(mainTexture, source);
    Guarded(
        [&] { Draw({.mesh = &FullScreenQuad(), .material = material, .properties = &values}, pass, true); });
    // These steps have to follow the draw whatever became of it, or later draws would see identity
    // matrices and a stale camera.
    values.Clear();
    state->passCamera.reset();
    Graphics::SetMatrices(view, projection);
}

// Leaves the queued meshes alone, unlike the step scheduled for the present phase.
void PresentScreen() {
    state->Present();
}

// Asks for the state only if it exists, so that the call does not create one just to find no
// screen in it.
void TakeScreenOutOfWindow() {
    GraphicsState* live = state.IfMade();
    if (live && live->screen) live->screen->SetInWindow(false);
}

// The next call to `ScreenBuffer` makes a new screen.
void ReleaseScreen() {
    if (GraphicsState* live = state.IfMade()) live->screen = nullptr;
}

// The provider is called once for each pass drawn, and an empty one supplies nothing.
void SetDrawValuesProvider(DrawValuesProvider provider) {
    state->drawValues = std::move(provider);
}

// The entries may move at the next `DrawMesh` and are gone after the present phase, so pointers to
// them must not be kept.
const std::vector<QueuedMesh>& QueuedMeshes() {
    return state->queued;
}

Graphics::StateScope::StateScope()
    : target_(state->target),
      viewport_(state->viewport),
      view_(state->view),
      projection_(state->projection),
      invertCulling_(state->invertCulling) {}

// The order matters: `SetTarget` resets the viewport to the whole target, so the saved viewport
// has to come after it.
Graphics::StateScope::~StateScope() {
    Guarded([&] {
        SetTarget(target_);
        SetViewport(viewport_);
        SetMatrices(view_, projection_);
        SetInvertCulling(invertCulling_);
    });
}

void Graphics::DrawMesh(Mesh& mesh, const Matrix4& matrix, Material& material, int layer,
                        const Ref<Camera>& camera, int subMesh, const MaterialPropertyBlock* properties) {
    mesh.SubMeshRange(subMesh);
    std::vector<QueuedMesh>& list = state->queued;
    // A changed data address is how the growth of the list is noticed. The new entry has no
    // properties yet, so the loop below gives it a null pointer.
    const QueuedMesh* before = list.data();
    QueuedMesh& queued = list.emplace_back();
    // The calls point at their own property blocks, which move when the list grows.
    if (list.data() != before) {
        for (QueuedMesh& each : list) each.call.properties = each.properties ? &*each.properties : nullptr;
    }
    queued.call = {
        .mesh = &mesh, .material = &material, .matrix = matrix, .subMesh = subMesh, .layer = layer};
    queued.camera = camera;
    if (properties) {
        // The block is copied, so the caller may change or reuse its own as soon as this returns.
        queued.properties = *properties;
        queued.call.properties = &*queued.properties;
    }
}

void Graphics::DrawNow(const DrawCall& call, int pass) {
    Draw(call, pass, false);
}

// Keeps the active matrices, unlike `DrawFullScreen`, and moves the quad instead. A rectangle from
// x = 100 to 300 has its centre at 200 and a half width of 100, so the quad's -1 lands on 100 and
// its 1 on 300. Depth and culling are still left out.
void Graphics::DrawTexture(const Rect& area, const Ref<Texture>& texture, Material* material) {
    static const ShaderId mainTexture = "_MainTex";
    if (!material) {
        if (!state->copy) state->copy = New<Material>(Shader::Get("Hidden/Copy"));
        material = state->copy.Get();
    }
    // The quad spans -1 to 1; this puts it on the rectangle.
    const Matrix4 matrix = Compose({area.Center(), 0}, {}, {area.width / 2, area.height / 2, 1});
    MaterialPropertyBlock& values = state->blitValues;
    values.Clear();
    if (texture) values.SetTexture(mainTexture, texture);
    Guarded([&] {
        Draw({.mesh = &FullScreenQuad(), .material = material, .matrix = matrix, .properties = &values},
             allPasses, true);
    });
    values.Clear();
}

void Graphics::BeginOverlay() {
    SetTarget({});
    // The colour stays, since the overlay goes on top of it.
    Clear(true, false);
    const Vector2 size = ScreenBuffer().Size();
    // On a screen 1920 wide, x = 0 goes to -1, 960 to 0 and 1920 to 1.
    SetMatrices(Matrix4(1), glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1000.0f, 1000.0f));
}

void Graphics::Blit(Texture& source, const Ref<RenderTexture>& destination) {
    if (!state->copy) state->copy = New<Material>(Shader::Get("Hidden/Copy"));
    Blit(&source, destination, *state->copy);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, Material& material,
                    int pass) {
    // Serves to recognise the screen as its own source when no destination is named.
    const Ref<RenderTexture> target = destination ? destination : &ScreenBuffer();
    Ref<Texture> from = source;
    // Declared out here so that the temporary lives until the pass below has read it.
    std::optional<TemporaryTexture> copy;
    if (from && from == target) {
        // A texture cannot be read while it is drawn into.
        copy.emplace(target->Descriptor());
        // This inner blit reads and writes different textures, so it does not come back here. It
        // leaves the copy as the target, which is why the real target is set only afterwards.
        Blit(*from, copy->Get());
        from = copy->Get();
    }
    // Passes on the destination as given: none stays none, and so goes on meaning the screen even
    // after a new one replaces it.
    SetTarget({destination});
    DrawFullScreen(from, &material, pass);
}

// The reference is good only until the resolution changes, when the next call puts a new texture
// in the old one's place. Ask again rather than keep it.
RenderTexture& Graphics::ScreenBuffer() {
    Ref<RenderTexture>& screen = state->screen;
    if (!screen || screen->Width() != Screen::Width() || screen->Height() != Screen::Height()) {
        screen = New<RenderTexture>(Screen::Width(), Screen::Height(), 24);
        screen->SetName("Screen");
        GpuContext::Require();
        // The window is asked for depth only when it can hold the screen and the screen has used
        // depth before.
        if (GraphicsState::WindowHoldsScreen(screen->Width(), screen->Height()) &&
            (!state->screenDepthUsed || GpuContext::GiveWindowDepth()))
            screen->SetInWindow(true);
        // If the screen is the active target, the old texture is still bound and the viewport has
        // the old size, so both are replaced here. Another active target is left as it is.
        if (!state->target.texture) {
            screen->BindAsTarget(state->target.depth.Get(), 0);
            state->viewport = {0, 0, screen->Size().x, screen->Size().y};
            glViewport(0, 0, screen->Width(), screen->Height());
        }
    }
    return *screen;
}

bool Graphics::HasScreenBuffer() {
    // Asking creates neither the state nor the screen.
    const GraphicsState* live = state.IfMade();
    return live && live->screen;
}

Picture Graphics::ReadScreen() {
    Picture picture = ScreenBuffer().ReadPixels();
    // The alpha is whatever the passes left there and would make the screenshot partly
    // see-through.
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

const RenderTarget& Graphics::ActiveTarget() {
    return state->target;
}

RenderTexture& Graphics::ActiveTexture() {
    return state->target.texture ? *state->target.texture : ScreenBuffer();
}

void Graphics::SetTarget(const RenderTarget& target) {
    // Checked before anything is stored, so a refused target leaves the old one active. A cube has
    // faces 0 to 5, any other texture only 0.
    if (target.texture && (target.face < 0 || target.face >= (target.texture->IsCube() ? 6 : 1))) {
        throw Error(ErrorKind::OutOfRange, "render texture \"{}\" has no face {}", target.texture->Name(),
                    target.face);
    }
    state->target = target;
    BindActiveTarget();
    const Vector2 size = ActiveTexture().Size();
    SetViewport({0, 0, size.x, size.y});
}

Rect Graphics::Viewport() {
    return state->viewport;
}

void Graphics::SetViewport(const Rect& viewport) {
    // The state keeps the fractions, while the driver gets whole pixels: a width of 640.5 is set
    // as 640.
    state->viewport = viewport;
    GpuContext::Require();
    glViewport(Truncate(viewport.x), Truncate(viewport.y), Truncate(viewport.width),
               Truncate(viewport.height));
}

void Graphics::Clear(bool depth, bool color, const Color& background) {
    if (!depth && !color) return;
    BindActiveTarget();
    const Rect& viewport = state->viewport;
    // `glClear` takes no notice of the viewport but obeys the scissor, so the viewport is set as
    // the scissor rectangle for this one call.
    glEnable(GL_SCISSOR_TEST);
    glScissor(Truncate(viewport.x), Truncate(viewport.y), Truncate(viewport.width),
              Truncate(viewport.height));
    GLbitfield buffers = 0;
    if (color && ActiveTexture().HasColor()) {
        // Clearing obeys the write masks too, and the last pass may have left them closed. The
        // same goes for depth and stencil below.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(background.r, background.g, background.b, background.a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        // `UsesDepthBuffer` counts on this value when it decides which passes can do without a
        // depth buffer.
        glClearDepthf(1);
        glClearStencil(0);
        buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    glClear(buffers);
    // Left on, it would cut later draws to this rectangle, as `ApplyState` does not touch it.
    glDisable(GL_SCISSOR_TEST);
}

// Nothing reaches the driver here: the matrices are read when the next pass is drawn.
void Graphics::SetMatrices(const Matrix4& view, const Matrix4& projection) {
    state->view = view;
    state->projection = projection;
}

void Graphics::LoadOrtho() {
    SetMatrices(Matrix4(1), glm::orthoLH_NO(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f));
}

bool Graphics::InvertCulling() {
    return state->invertCulling;
}

void Graphics::SetInvertCulling(bool invert) {
    state->invertCulling = invert;
}

int Graphics::Tier() {
    return state->tier;
}

void Graphics::SetTier(int tier) {
    // 1 and 2 are kept and anything else becomes 3, so 0, -1 and 7 all give 3.
    state->tier = tier == 1 || tier == 2 ? tier : 3;
}

const GraphicsCounters& Graphics::Counters() {
    return GpuContext::Counters();
}

void Graphics::AuditState(bool on) {
    gl::SetAuditing(on);
}

const StateAudit& Graphics::StateAudited() {
    return gl::Audited();
}

void Graphics::ShadowState(bool on) {
    gl::SetShadowing(on);
    // What was remembered is dropped at each switch, so that no call is skipped on the strength of
    // a value noted before it.
    gl::ForgetState();
}

}  // namespace zorb
