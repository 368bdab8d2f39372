/*
 * Routes OpenGL ES calls, written with their usual gl names, through this namespace. The entry
 * list generates a struct of function pointers, and the macros at the end rename the calls: those
 * that set shadowed state go to the functions declared here, the others straight to the pointers
 * in driver. Those pointers start null, so a context must be made and Load run before a gl call. A
 * new call needs a line in the list and a macro, and a shadowed one also a declaration.
 */
#pragma once

// The driver's interface. Only this folder includes it.
//
// Its entry points are resolved once, from the loader of the context, when the context is made. The calls
// that set state go through a shadow of that state (GlState.cpp), which drops those that would set what is
// set.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include "engine/graphics/Graphics.h"

namespace zorb::gl {

// Every entry point that the engine calls, by type and name without its prefix.
#define ZORB_GL_ENTRIES(X)                                         \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                       \
    X(PFNGLATTACHSHADERPROC, AttachShader)                         \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                             \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                   \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                           \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                   \
    X(PFNGLBLENDEQUATIONPROC, BlendEquation)                       \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                               \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)               \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                   \
    X(PFNGLBUFFERDATAPROC, BufferData)                             \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                       \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)     \
    X(PFNGLCLEARPROC, Clear)                                       \
    X(PFNGLCLEARCOLORPROC, ClearColor)                             \
    X(PFNGLCLEARDEPTHFPROC, ClearDepthf)                           \
    X(PFNGLCLEARSTENCILPROC, ClearStencil)                         \
    X(PFNGLCOLORMASKPROC, ColorMask)                               \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                       \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                       \
    X(PFNGLCREATESHADERPROC, CreateShader)                         \
    X(PFNGLCULLFACEPROC, CullFace)                                 \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                       \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)             \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                       \
    X(PFNGLDELETESHADERPROC, DeleteShader)                         \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                     \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)             \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                               \
    X(PFNGLDEPTHMASKPROC, DepthMask)                               \
    X(PFNGLDETACHSHADERPROC, DetachShader)                         \
    X(PFNGLDISABLEPROC, Disable)                                   \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray) \
    X(PFNGLDRAWBUFFERSPROC, DrawBuffers)                           \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                         \
    X(PFNGLENABLEPROC, Enable)                                     \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)   \
    X(PFNGLFINISHPROC, Finish)                                     \
    X(PFNGLFLUSHPROC, Flush)                                       \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)         \
    X(PFNGLFRONTFACEPROC, FrontFace)                               \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                             \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                   \
    X(PFNGLGENTEXTURESPROC, GenTextures)                           \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                   \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                     \
    X(PFNGLGETACTIVEUNIFORMPROC, GetActiveUniform)                 \
    X(PFNGLGETBOOLEANVPROC, GetBooleanv)                           \
    X(PFNGLGETERRORPROC, GetError)                                 \
    X(PFNGLGETFLOATVPROC, GetFloatv)                               \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                           \
    X(PFNGLGETPROGRAMBINARYPROC, GetProgramBinary)                 \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)               \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                         \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                 \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                           \
    X(PFNGLGETSTRINGPROC, GetString)                               \
    X(PFNGLGETSTRINGIPROC, GetStringi)                             \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)             \
    X(PFNGLISENABLEDPROC, IsEnabled)                               \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                           \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                           \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                       \
    X(PFNGLPROGRAMBINARYPROC, ProgramBinary)                       \
    X(PFNGLPROGRAMPARAMETERIPROC, ProgramParameteri)               \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                             \
    X(PFNGLREADPIXELSPROC, ReadPixels)                             \
    X(PFNGLSCISSORPROC, Scissor)                                   \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                         \
    X(PFNGLSTENCILFUNCPROC, StencilFunc)                           \
    X(PFNGLSTENCILMASKPROC, StencilMask)                           \
    X(PFNGLSTENCILOPPROC, StencilOp)                               \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                       \
    X(PFNGLTEXSTORAGE2DPROC, TexStorage2D)                         \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                       \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                               \
    X(PFNGLUNIFORM1FVPROC, Uniform1fv)                             \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                               \
    X(PFNGLUNIFORM1IVPROC, Uniform1iv)                             \
    X(PFNGLUNIFORM2FVPROC, Uniform2fv)                             \
    X(PFNGLUNIFORM3FVPROC, Uniform3fv)                             \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv)                             \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                 \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                 \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                             \
    X(PFNGLVERTEXATTRIB4FPROC, VertexAttrib4f)                     \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)           \
    X(PFNGLVIEWPORTPROC, Viewport)

// Holds one pointer for each entry of the list, named without the gl prefix. The members come from
// the list alone, so an entry added there appears here by itself.
struct Entries {
// Turns X(PFNGLCLEARPROC, Clear) into a member of type PFNGLCLEARPROC named Clear. It is undefined
// right after use, which leaves the name free for another expansion of the list.
#define ZORB_GL_ENTRY(type, name) type name = nullptr;
    ZORB_GL_ENTRIES(ZORB_GL_ENTRY)
#undef ZORB_GL_ENTRY
};

/// The driver's own, as the live context's loader gave them.
extern Entries driver;

// The shadowed calls. A deletion also forgets what was bound of it.
void ActiveTexture(GLenum unit);
// GL_FRAMEBUFFER sets both the draw and the read binding, while GL_DRAW_FRAMEBUFFER and
// GL_READ_FRAMEBUFFER set one each. glReadPixels and the source of a blit depend on the read
// binding.
void BindFramebuffer(GLenum target, GLuint framebuffer);
// Each texture unit has its own binding for each target, so a bind repeats an earlier one only
// when unit, target and texture all match. Texture 5 bound on unit 0 is not thereby bound on unit
// 1; choose the unit with ActiveTexture first.
void BindTexture(GLenum target, GLuint texture);
// The array carries its attribute pointers, enabled attributes and index buffer binding, so
// binding another one changes all of these together.
void BindVertexArray(GLuint array);
void BlendEquation(GLenum operation);
// Sets the same driver state as BlendFuncSeparate, using its two factors for colour and alpha
// alike, so either call replaces what the other has set.
void BlendFunc(GLenum source, GLenum destination);
void BlendFuncSeparate(GLenum source, GLenum destination, GLenum sourceAlpha, GLenum destinationAlpha);
// The three clear values do nothing by themselves; a later glClear uses whatever was set last.
void ClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void ClearDepthf(GLfloat depth);
void ClearStencil(GLint value);
// Limits glClear as well as drawing: a channel that is masked off keeps its old value through a
// clear.
void ColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha);
void CullFace(GLenum face);
// Deleting a bound framebuffer makes the binding 0, and the driver may hand the freed name out
// again. If the old name were still remembered as bound, the first bind of a new framebuffer with
// that name would be dropped.
void DeleteFramebuffers(GLsizei count, const GLuint* framebuffers);
// A program that is in use is only marked for deletion by the driver, and goes once it is no
// longer current.
void DeleteProgram(GLuint program);
// The driver resets to 0 the binding of each unit that held a deleted texture, not just that of
// the active unit.
void DeleteTextures(GLsizei count, const GLuint* textures);
// Deleting the bound array returns the binding to array 0. Buffers the array refers to are objects
// of their own and need their own deletion.
void DeleteVertexArrays(GLsizei count, const GLuint* arrays);
// Matters only while GL_DEPTH_TEST is enabled; with the test disabled, drawing writes no depth
// either, whatever DepthMask says.
void DepthFunc(GLenum comparison);
// With writing off, glClear leaves the depth buffer as it was, so writing has to be on before
// depth is cleared.
void DepthMask(GLboolean write);
void Disable(GLenum capability);
void Enable(GLenum capability);
// Decides which side counts as the front, and so which triangles CullFace drops. A transform that
// mirrors reverses the winding on screen.
void FrontFace(GLenum winding);
// Takes effect on filled triangles only while GL_POLYGON_OFFSET_FILL is enabled. The factor scales
// with the triangle's slope, and the units add a constant part.
void PolygonOffset(GLfloat factor, GLfloat units);
// Measured in pixels from the lower left corner. While GL_SCISSOR_TEST is enabled, the rectangle
// limits glClear too.
void Scissor(GLint x, GLint y, GLsizei width, GLsizei height);
// The mask is applied to both the reference and the stored value before they are compared:
// reference 5 with mask 1 compares only the lowest bit, which is 1.
void StencilFunc(GLenum comparison, GLint reference, GLuint mask);
// Chooses the bits that may be written, by glClear as well; the mask of StencilFunc chooses the
// bits compared.
void StencilMask(GLuint mask);
void StencilOp(GLenum fail, GLenum depthFail, GLenum pass);
// The glUniform calls act on the program in use, so this comes before them. Values already set
// stay with their program while another is used.
void UseProgram(GLuint program);
void Viewport(GLint x, GLint y, GLsizei width, GLsizei height);

/// Resolves the entry points through the loader, and forgets every shadowed state: a new context starts from
/// the defaults, which the shadow does not assume.
void Load(void* (*loader)(const char* name));

/// Whether calls that set what the shadow knows to be set are dropped: on, but for measuring what it saves.
void SetShadowing(bool on);

/// While on, the calls that reach the driver count as state changes, and as redundant ones when the driver
/// reports that state as set already.
void SetAuditing(bool on);
// The counts concern only calls made while SetAuditing was on.
const StateAudit& Audited();

/// Forgets what the shadow knows, for when something outside it may have changed the driver's state.
void ForgetState();

}  // namespace zorb::gl

// With these macros, glBindTexture(GL_TEXTURE_2D, 5) becomes
// ::zorb::gl::BindTexture(GL_TEXTURE_2D, 5), and glFlush() becomes a call through driver.Flush.
// The leading :: makes them work from within other namespaces. The header's own prototypes are
// switched off above, so a gl function without a macro here does not compile.
#define glActiveTexture ::zorb::gl::ActiveTexture
#define glAttachShader ::zorb::gl::driver.AttachShader
// Buffer bindings are not shadowed, so repeated binds reach the driver. The
// GL_ELEMENT_ARRAY_BUFFER binding belongs to the bound vertex array, so bind the array first.
#define glBindBuffer ::zorb::gl::driver.BindBuffer
#define glBindFramebuffer ::zorb::gl::BindFramebuffer
#define glBindTexture ::zorb::gl::BindTexture
#define glBindVertexArray ::zorb::gl::BindVertexArray
#define glBlendEquation ::zorb::gl::BlendEquation
#define glBlendFunc ::zorb::gl::BlendFunc
#define glBlendFuncSeparate ::zorb::gl::BlendFuncSeparate
#define glBlitFramebuffer ::zorb::gl::driver.BlitFramebuffer
#define glBufferData ::zorb::gl::driver.BufferData
#define glBufferSubData ::zorb::gl::driver.BufferSubData
#define glCheckFramebufferStatus ::zorb::gl::driver.CheckFramebufferStatus
#define glClear ::zorb::gl::driver.Clear
#define glClearColor ::zorb::gl::ClearColor
#define glClearDepthf ::zorb::gl::ClearDepthf
#define glClearStencil ::zorb::gl::ClearStencil
#define glColorMask ::zorb::gl::ColorMask
#define glCompileShader ::zorb::gl::driver.CompileShader
#define glCreateProgram ::zorb::gl::driver.CreateProgram
#define glCreateShader ::zorb::gl::driver.CreateShader
#define glCullFace ::zorb::gl::CullFace
// Goes straight to the driver, as there is no shadowed buffer binding to forget.
#define glDeleteBuffers ::zorb::gl::driver.DeleteBuffers
#define glDeleteFramebuffers ::zorb::gl::DeleteFramebuffers
#define glDeleteProgram ::zorb::gl::DeleteProgram
// A shader still attached to a program is only marked, and goes when it is detached or the program
// is deleted.
#define glDeleteShader ::zorb::gl::driver.DeleteShader
#define glDeleteTextures ::zorb::gl::DeleteTextures
#define glDeleteVertexArrays ::zorb::gl::DeleteVertexArrays
#define glDepthFunc ::zorb::gl::DepthFunc
#define glDepthMask ::zorb::gl::DepthMask
#define glDetachShader ::zorb::gl::driver.DetachShader
#define glDisable ::zorb::gl::Disable
#define glDisableVertexAttribArray ::zorb::gl::driver.DisableVertexAttribArray
#define glDrawBuffers ::zorb::gl::driver.DrawBuffers
#define glDrawElements ::zorb::gl::driver.DrawElements
#define glEnable ::zorb::gl::Enable
#define glEnableVertexAttribArray ::zorb::gl::driver.EnableVertexAttribArray
#define glFinish ::zorb::gl::driver.Finish
#define glFlush ::zorb::gl::driver.Flush
#define glFramebufferTexture2D ::zorb::gl::driver.FramebufferTexture2D
#define glFrontFace ::zorb::gl::FrontFace
#define glGenBuffers ::zorb::gl::driver.GenBuffers
#define glGenFramebuffers ::zorb::gl::driver.GenFramebuffers
#define glGenTextures ::zorb::gl::driver.GenTextures
#define glGenVertexArrays ::zorb::gl::driver.GenVertexArrays
#define glGenerateMipmap ::zorb::gl::driver.GenerateMipmap
#define glGetActiveUniform ::zorb::gl::driver.GetActiveUniform
#define glGetBooleanv ::zorb::gl::driver.GetBooleanv
// Each call returns one recorded error and clears it, so emptying the record takes calls until
// GL_NO_ERROR comes back.
#define glGetError ::zorb::gl::driver.GetError
#define glGetFloatv ::zorb::gl::driver.GetFloatv
#define glGetIntegerv ::zorb::gl::driver.GetIntegerv
#define glGetProgramBinary ::zorb::gl::driver.GetProgramBinary
#define glGetProgramInfoLog ::zorb::gl::driver.GetProgramInfoLog
#define glGetProgramiv ::zorb::gl::driver.GetProgramiv
#define glGetShaderInfoLog ::zorb::gl::driver.GetShaderInfoLog
#define glGetShaderiv ::zorb::gl::driver.GetShaderiv
#define glGetString ::zorb::gl::driver.GetString
#define glGetStringi ::zorb::gl::driver.GetStringi
#define glGetUniformLocation ::zorb::gl::driver.GetUniformLocation
#define glIsEnabled ::zorb::gl::driver.IsEnabled
#define glLinkProgram ::zorb::gl::driver.LinkProgram
// Pixel store settings stay in force for later transfers: a changed row alignment affects both
// glReadPixels and glTexSubImage2D.
#define glPixelStorei ::zorb::gl::driver.PixelStorei
#define glPolygonOffset ::zorb::gl::PolygonOffset
// The driver may refuse a binary, for instance after it has been updated, so the link status must
// be queried afterwards.
#define glProgramBinary ::zorb::gl::driver.ProgramBinary
#define glProgramParameteri ::zorb::gl::driver.ProgramParameteri
#define glReadBuffer ::zorb::gl::driver.ReadBuffer
#define glReadPixels ::zorb::gl::driver.ReadPixels
#define glScissor ::zorb::gl::Scissor
#define glShaderSource ::zorb::gl::driver.ShaderSource
#define glStencilFunc ::zorb::gl::StencilFunc
#define glStencilMask ::zorb::gl::StencilMask
#define glStencilOp ::zorb::gl::StencilOp
// Acts on the texture bound to the active unit, and repeats are not dropped here.
// Texture::ApplySampling therefore remembers what it last applied.
#define glTexParameteri ::zorb::gl::driver.TexParameteri
#define glTexStorage2D ::zorb::gl::driver.TexStorage2D
#define glTexSubImage2D ::zorb::gl::driver.TexSubImage2D
#define glUniform1f ::zorb::gl::driver.Uniform1f
#define glUniform1fv ::zorb::gl::driver.Uniform1fv
#define glUniform1i ::zorb::gl::driver.Uniform1i
#define glUniform1iv ::zorb::gl::driver.Uniform1iv
#define glUniform2fv ::zorb::gl::driver.Uniform2fv
#define glUniform3fv ::zorb::gl::driver.Uniform3fv
#define glUniform4fv ::zorb::gl::driver.Uniform4fv
#define glUniformMatrix3fv ::zorb::gl::driver.UniformMatrix3fv
#define glUniformMatrix4fv ::zorb::gl::driver.UniformMatrix4fv
#define glUseProgram ::zorb::gl::UseProgram
// Sets the constant value that a vertex attribute has while its array is disabled.
#define glVertexAttrib4f ::zorb::gl::driver.VertexAttrib4f
#define glVertexAttribPointer ::zorb::gl::driver.VertexAttribPointer
#define glViewport ::zorb::gl::Viewport
