/*
 * Filters changes of OpenGL state, so that a call setting what is already set need not reach the
 * driver. A setter packs its arguments into 32-bit words and compares them with a shadow copy; on
 * a difference it stores the new words and calls through the table of entry points that Load
 * fills. Deleting objects, or calling ForgetState, marks shadow values as unknown, which lets the
 * next call through. The shadow learns only of changes made through these functions, so state
 * changed past them leaves it stale until ForgetState. Table, shadow, switches and audit totals
 * are plain globals without locking and describe one context at a time.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "engine/graphics/gpu/Gl.h"

namespace zorb::gl {

// Load must fill this table, with the context's entry points, before a function here reaches the
// driver.
Entries driver;

namespace {

/// One piece of the driver's state as the engine last set it; unknown until then.
template <size_t N>
struct Slot {
    // Means nothing while known is false: the zeros here are no claim that the driver holds zero.
    std::array<uint32_t, N> value{};
    bool known = false;
};

// Packs arguments of mixed types into one array that can be compared as a whole. Floats keep their
// bit pattern, so 1.0f becomes 0x3F800000, not 1; integers are converted modulo 2^32, so -1
// becomes 0xFFFFFFFF, and true becomes 1.
template <typename... Numbers>
auto Words(Numbers... numbers) {
    const auto word = [](auto number) {
        if constexpr (std::is_floating_point_v<decltype(number)>) {
            return std::bit_cast<uint32_t>(static_cast<float>(number));
        } else {
            return static_cast<uint32_t>(number);
        }
    };
    return std::array<uint32_t, sizeof...(Numbers)>{word(numbers)...};
}

// The position in this list is the index into Shadow::capabilities, whose size follows from it. A
// capability not listed still works, but goes to the driver each time.
constexpr GLenum shadowedCapabilities[] = {GL_BLEND,        GL_CULL_FACE,           GL_DEPTH_TEST,
                                           GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL, GL_STENCIL_TEST};
constexpr int textureUnits = 16;

struct Shadow {
    std::array<Slot<1>, std::size(shadowedCapabilities)> capabilities;
    // The read and draw framebuffers have a slot each because they can be bound separately.
    Slot<1> depthFunc, depthMask, cullFace, frontFace, blendEquation, stencilMask, program, activeTexture,
        vertexArray, readFramebuffer, drawFramebuffer, clearDepth, clearStencil;
    Slot<2> polygonOffset;
    Slot<3> stencilFunc, stencilOp;
    Slot<4> colorMask, blendFunc, viewport, scissor, clearColor;
    // Indexed by texture unit, since each unit has its own binding for each target.
    std::array<Slot<1>, textureUnits> textures2d, texturesCube;
};

Shadow shadow;
bool shadowing = true;
bool auditing = false;
// The totals keep growing: neither ForgetState nor SetAuditing resets them.
StateAudit audit;

/// Whether the call must reach the driver. While auditing, a call that does counts, and so does one that sets
/// what the driver reports as set already.
template <size_t N, typename Probe>
bool Needed(Slot<N>& slot, const std::array<uint32_t, N>& value, Probe&& driverHas) {
    // An unknown slot never matches, whatever its words. Floats are compared by their bits here,
    // so 0.0f and -0.0f count as different, which costs one extra call at most.
    if (shadowing && slot.known && slot.value == value) return false;
    if (auditing) {
        ++audit.changes;
        // The probe has to run before the caller makes its driver call, or it would find the new
        // value there each time.
        if (driverHas()) ++audit.redundant;
    }
    // Stored even with shadowing off, so the shadow is up to date when it is switched on again.
    // The value is recorded before the call, so a caller that gets true must go on to make it.
    slot.value = value;
    slot.known = true;
    return true;
}

GLint Integer(GLenum name) {
    GLint value = 0;
    driver.GetIntegerv(name, &value);
    return value;
}

template <size_t N>
bool IntegersAre(GLenum name, const std::array<uint32_t, N>& value) {
    // Four elements leave room for the largest state asked for here, a viewport or scissor box.
    // Only the first N are compared, so N must not exceed 4.
    std::array<GLint, 4> read{};
    driver.GetIntegerv(name, read.data());
    return std::equal(value.begin(), value.end(), read.begin(),
                      [](uint32_t wanted, GLint got) { return wanted == static_cast<uint32_t>(got); });
}

template <size_t N>
bool FloatsAre(GLenum name, const std::array<uint32_t, N>& value) {
    std::array<GLfloat, 4> read{};
    driver.GetFloatv(name, read.data());
    // Turns the stored bits back into a float and compares by value, unlike the bitwise test in
    // Needed.
    return std::equal(value.begin(), value.end(), read.begin(),
                      [](uint32_t wanted, GLfloat got) { return std::bit_cast<float>(wanted) == got; });
}

Slot<1>* CapabilitySlot(GLenum capability) {
    const auto* found = std::ranges::find(shadowedCapabilities, capability);
    if (found == std::end(shadowedCapabilities)) return nullptr;
    return &shadow.capabilities[static_cast<size_t>(found - std::begin(shadowedCapabilities))];
}

void SetCapability(GLenum capability, bool on) {
    // Without a slot the call is neither filtered nor audited, and goes straight to the driver.
    Slot<1>* slot = CapabilitySlot(capability);
    if (slot && !Needed(*slot, Words(on), [&] { return driver.IsEnabled(capability) == on; })) return;
    (on ? driver.Enable : driver.Disable)(capability);
}

int ActiveUnit() {
    const Slot<1>& unit = shadow.activeTexture;
    // GL_TEXTURE3, for example, gives 3. The result is -1 until ActiveTexture has been called
    // since the state was last forgotten.
    return unit.known ? static_cast<int>(unit.value[0] - GL_TEXTURE0) : -1;
}

Slot<1>* TextureSlot(GLenum target) {
    const int unit = ActiveUnit();
    // With the active unit unknown there is no telling whose binding would change, and units from
    // 16 up have no slot. Null makes BindTexture call the driver without recording anything.
    if (unit < 0 || unit >= textureUnits) return nullptr;
    if (target == GL_TEXTURE_2D) return &shadow.textures2d[static_cast<size_t>(unit)];
    if (target == GL_TEXTURE_CUBE_MAP) return &shadow.texturesCube[static_cast<size_t>(unit)];
    return nullptr;
}

/// A deleted object is unbound where it was bound, and its name may come back for a new one.
void ForgetNames(std::span<Slot<1>> slots, GLsizei count, const GLuint* names) {
    for (Slot<1>& slot : slots) {
        // Say texture 7 is deleted while bound and a new texture gets the name 7: a slot still
        // holding 7 would swallow the bind of the new one. With a count of zero nothing is found
        // and the slots stay as they are.
        if (slot.known && std::find(names, names + count, slot.value[0]) != names + count) slot.known = false;
    }
}

}  // namespace

void Load(void* (*loader)(const char* name)) {
// Prefixes the entry's name with gl, so an entry DepthFunc is looked up as glDepthFunc. The
// loader's result is stored unchecked. What the shadow held described the state before loading,
// hence the ForgetState that follows.
#define ZORB_GL_LOAD(type, name) driver.name = reinterpret_cast<type>(loader("gl" #name));
    ZORB_GL_ENTRIES(ZORB_GL_LOAD)
#undef ZORB_GL_LOAD
    ForgetState();
}

void ForgetState() {
    // Every slot becomes unknown, so the next call for each piece of state reaches the driver. The
    // shadowing and auditing switches stay as they are.
    shadow = {};
}

void Enable(GLenum capability) {
    SetCapability(capability, true);
}

void Disable(GLenum capability) {
    SetCapability(capability, false);
}

void DepthFunc(GLenum comparison) {
    if (Needed(shadow.depthFunc, Words(comparison),
               [&] { return Integer(GL_DEPTH_FUNC) == GLint(comparison); }))
        driver.DepthFunc(comparison);
}

void DepthMask(GLboolean write) {
    // Any nonzero GLboolean means true, so it is reduced to 0 or 1 first; otherwise 1 and 2 would
    // look like a change.
    const auto value = Words(write != GL_FALSE);
    if (Needed(shadow.depthMask, value, [&] {
            GLboolean read = GL_FALSE;
            driver.GetBooleanv(GL_DEPTH_WRITEMASK, &read);
            return (read != GL_FALSE) == (write != GL_FALSE);
        }))
        driver.DepthMask(write);
}

void ColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
    const auto value = Words(red != GL_FALSE, green != GL_FALSE, blue != GL_FALSE, alpha != GL_FALSE);
    if (Needed(shadow.colorMask, value, [&] {
            std::array<GLboolean, 4> read{};
            driver.GetBooleanv(GL_COLOR_WRITEMASK, read.data());
            // The driver's answers are reduced to true or false as well, to match the normalised
            // words.
            return std::ranges::equal(value, read,
                                      [](uint32_t a, GLboolean b) { return a == (b != GL_FALSE); });
        }))
        driver.ColorMask(red, green, blue, alpha);
}

void CullFace(GLenum face) {
    if (Needed(shadow.cullFace, Words(face), [&] { return Integer(GL_CULL_FACE_MODE) == GLint(face); }))
        driver.CullFace(face);
}

void FrontFace(GLenum winding) {
    if (Needed(shadow.frontFace, Words(winding), [&] { return Integer(GL_FRONT_FACE) == GLint(winding); }))
        driver.FrontFace(winding);
}

void BlendFunc(GLenum source, GLenum destination) {
    // Shares the slot of the separate form, so BlendFunc(a, b) after BlendFuncSeparate(a, b, a, b)
    // is recognised as already set.
    BlendFuncSeparate(source, destination, source, destination);
}

void BlendFuncSeparate(GLenum source, GLenum destination, GLenum sourceAlpha, GLenum destinationAlpha) {
    if (Needed(shadow.blendFunc, Words(source, destination, sourceAlpha, destinationAlpha), [&] {
            return Integer(GL_BLEND_SRC_RGB) == GLint(source) &&
                   Integer(GL_BLEND_DST_RGB) == GLint(destination) &&
                   Integer(GL_BLEND_SRC_ALPHA) == GLint(sourceAlpha) &&
                   Integer(GL_BLEND_DST_ALPHA) == GLint(destinationAlpha);
        }))
        driver.BlendFuncSeparate(source, destination, sourceAlpha, destinationAlpha);
}

void BlendEquation(GLenum operation) {
    if (Needed(shadow.blendEquation, Words(operation), [&] {
            // The call sets the equation for colour and alpha together, so it is redundant only if
            // both match.
            return Integer(GL_BLEND_EQUATION_RGB) == GLint(operation) &&
                   Integer(GL_BLEND_EQUATION_ALPHA) == GLint(operation);
        }))
        driver.BlendEquation(operation);
}

void PolygonOffset(GLfloat factor, GLfloat units) {
    if (Needed(shadow.polygonOffset, Words(factor, units), [&] {
            return FloatsAre(GL_POLYGON_OFFSET_FACTOR, Words(factor)) &&
                   FloatsAre(GL_POLYGON_OFFSET_UNITS, Words(units));
        }))
        driver.PolygonOffset(factor, units);
}

void StencilFunc(GLenum comparison, GLint reference, GLuint mask) {
    if (Needed(shadow.stencilFunc, Words(comparison, reference, mask), [&] {
            // glStencilFunc sets front and back faces together, so both have to match before the
            // call counts as redundant. StencilOp and StencilMask are probed the same way.
            return Integer(GL_STENCIL_FUNC) == GLint(comparison) && Integer(GL_STENCIL_REF) == reference &&
                   static_cast<GLuint>(Integer(GL_STENCIL_VALUE_MASK)) == mask &&
                   Integer(GL_STENCIL_BACK_FUNC) == GLint(comparison) &&
                   Integer(GL_STENCIL_BACK_REF) == reference &&
                   static_cast<GLuint>(Integer(GL_STENCIL_BACK_VALUE_MASK)) == mask;
        }))
        driver.StencilFunc(comparison, reference, mask);
}

void StencilOp(GLenum fail, GLenum depthFail, GLenum pass) {
    if (Needed(shadow.stencilOp, Words(fail, depthFail, pass), [&] {
            return Integer(GL_STENCIL_FAIL) == GLint(fail) &&
                   Integer(GL_STENCIL_PASS_DEPTH_FAIL) == GLint(depthFail) &&
                   Integer(GL_STENCIL_PASS_DEPTH_PASS) == GLint(pass) &&
                   Integer(GL_STENCIL_BACK_FAIL) == GLint(fail) &&
                   Integer(GL_STENCIL_BACK_PASS_DEPTH_FAIL) == GLint(depthFail) &&
                   Integer(GL_STENCIL_BACK_PASS_DEPTH_PASS) == GLint(pass);
        }))
        driver.StencilOp(fail, depthFail, pass);
}

void StencilMask(GLuint mask) {
    if (Needed(shadow.stencilMask, Words(mask), [&] {
            return static_cast<GLuint>(Integer(GL_STENCIL_WRITEMASK)) == mask &&
                   static_cast<GLuint>(Integer(GL_STENCIL_BACK_WRITEMASK)) == mask;
        }))
        driver.StencilMask(mask);
}

void UseProgram(GLuint program) {
    if (Needed(shadow.program, Words(program), [&] { return Integer(GL_CURRENT_PROGRAM) == GLint(program); }))
        driver.UseProgram(program);
}

void ActiveTexture(GLenum unit) {
    if (Needed(shadow.activeTexture, Words(unit), [&] { return Integer(GL_ACTIVE_TEXTURE) == GLint(unit); }))
        driver.ActiveTexture(unit);
}

void BindTexture(GLenum target, GLuint texture) {
    Slot<1>* slot = TextureSlot(target);
    // Used by the probe alone, which runs only when there is a slot, thus for a 2D or cube map
    // target. The query reads the active unit's binding, the same unit the slot was chosen for.
    const GLenum binding =
        target == GL_TEXTURE_CUBE_MAP ? GL_TEXTURE_BINDING_CUBE_MAP : GL_TEXTURE_BINDING_2D;
    if (slot && !Needed(*slot, Words(texture), [&] { return Integer(binding) == GLint(texture); })) return;
    driver.BindTexture(target, texture);
}

void BindVertexArray(GLuint array) {
    if (Needed(shadow.vertexArray, Words(array),
               [&] { return Integer(GL_VERTEX_ARRAY_BINDING) == GLint(array); }))
        driver.BindVertexArray(array);
}

void BindFramebuffer(GLenum target, GLuint framebuffer) {
    // GL_FRAMEBUFFER differs from both names, so it sets both flags; the other two targets set one
    // each.
    const bool read = target != GL_DRAW_FRAMEBUFFER, draw = target != GL_READ_FRAMEBUFFER;
    // A binding point the target leaves alone counts as set. Needed handles a single slot, while
    // this call may touch two. With 5 bound for drawing and 0 for reading, binding 5 to
    // GL_FRAMEBUFFER still goes through, because reading differs.
    const bool readSet = !read || (shadowing && shadow.readFramebuffer.known &&
                                   shadow.readFramebuffer.value[0] == framebuffer);
    const bool drawSet = !draw || (shadowing && shadow.drawFramebuffer.known &&
                                   shadow.drawFramebuffer.value[0] == framebuffer);
    if (readSet && drawSet) return;
    if (auditing) {
        // Counts one change even when both binding points are written, and calls it redundant only
        // if each point it writes already has that framebuffer.
        ++audit.changes;
        if ((!read || Integer(GL_READ_FRAMEBUFFER_BINDING) == GLint(framebuffer)) &&
            (!draw || Integer(GL_DRAW_FRAMEBUFFER_BINDING) == GLint(framebuffer)))
            ++audit.redundant;
    }
    // Recorded with shadowing off too, as in Needed.
    if (read) shadow.readFramebuffer = {{framebuffer}, true};
    if (draw) shadow.drawFramebuffer = {{framebuffer}, true};
    driver.BindFramebuffer(target, framebuffer);
}

void Viewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    const auto value = Words(x, y, width, height);
    if (Needed(shadow.viewport, value, [&] { return IntegersAre(GL_VIEWPORT, value); }))
        driver.Viewport(x, y, width, height);
}

void Scissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    const auto value = Words(x, y, width, height);
    if (Needed(shadow.scissor, value, [&] { return IntegersAre(GL_SCISSOR_BOX, value); }))
        driver.Scissor(x, y, width, height);
}

void ClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    const auto value = Words(red, green, blue, alpha);
    if (Needed(shadow.clearColor, value, [&] { return FloatsAre(GL_COLOR_CLEAR_VALUE, value); }))
        driver.ClearColor(red, green, blue, alpha);
}

void ClearDepthf(GLfloat depth) {
    const auto value = Words(depth);
    if (Needed(shadow.clearDepth, value, [&] { return FloatsAre(GL_DEPTH_CLEAR_VALUE, value); }))
        driver.ClearDepthf(depth);
}

void ClearStencil(GLint value) {
    if (Needed(shadow.clearStencil, Words(value), [&] { return Integer(GL_STENCIL_CLEAR_VALUE) == value; }))
        driver.ClearStencil(value);
}

void DeleteTextures(GLsizei count, const GLuint* textures) {
    // The texture may be bound on units other than the active one, so the slots of all units are
    // searched, for both targets.
    ForgetNames(shadow.textures2d, count, textures);
    ForgetNames(shadow.texturesCube, count, textures);
    driver.DeleteTextures(count, textures);
}

void DeleteVertexArrays(GLsizei count, const GLuint* arrays) {
    // A span of one lets the single slot go through the same search as the arrays of texture
    // slots.
    ForgetNames({&shadow.vertexArray, 1}, count, arrays);
    driver.DeleteVertexArrays(count, arrays);
}

void DeleteFramebuffers(GLsizei count, const GLuint* framebuffers) {
    // One framebuffer can be bound for reading, drawing or both, so each slot is checked by
    // itself.
    ForgetNames({&shadow.readFramebuffer, 1}, count, framebuffers);
    ForgetNames({&shadow.drawFramebuffer, 1}, count, framebuffers);
    driver.DeleteFramebuffers(count, framebuffers);
}

void DeleteProgram(GLuint program) {
    // Forgetting costs at most one extra UseProgram call, even when the program was not to change.
    ForgetNames({&shadow.program, 1}, 1, &program);
    driver.DeleteProgram(program);
}

void SetShadowing(bool on) {
    // Turning this off sends every call to the driver, while the slots go on recording. With
    // auditing on as well, the audit then shows how many calls the shadow could save.
    shadowing = on;
}

void SetAuditing(bool on) {
    // While on, each counted change also queries the driver, which can be slow.
    auditing = on;
}

const StateAudit& Audited() {
    // A reference to the running totals: to measure a stretch of work, copy them before it and
    // subtract.
    return audit;
}

}  // namespace zorb::gl
