/*
 * Makes and deletes driver objects of five kinds, so that each has a single owner. An object
 * remembers the id of the context it was made in, and its destructor calls the driver only while
 * that same context is live. Moves hand the name over and leave the source empty.
 */
#include "engine/graphics/gpu/GpuObject.h"

#include <utility>

#include "engine/graphics/gpu/Gl.h"
#include "engine/graphics/gpu/GpuContext.h"

namespace zorb {

GpuObject::GpuObject(Kind kind) : kind_(kind) {
    GpuContext::Require();
    GLuint name = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    if (name == 0)
        throw Error(ErrorKind::InvalidOperation, "the driver made no object (error {:#x})", glGetError());
    name_ = name;
    // Kept because a later context may give the same name to another object, which the destructor
    // must not delete.
    context_ = GpuContext::LiveId();
    GraphicsCounters& counters = GpuContext::Counters();
    ++counters.gpuObjectsMade;
    ++counters.liveGpuObjects;
}

GpuObject::GpuObject(GpuObject&& other) noexcept
    : kind_(other.kind_), name_(std::exchange(other.name_, 0)), context_(std::exchange(other.context_, 0)) {}

// The parameter already holds the new object, so after the swaps it carries the old one away and
// its destructor deletes that.
GpuObject& GpuObject::operator=(GpuObject other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(name_, other.name_);
    std::swap(context_, other.context_);
    return *this;
}

GpuObject::~GpuObject() {
    // An object of an earlier run went with its context.
    if (name_ == 0 || context_ != GpuContext::LiveId()) return;
    const GLuint name = name_;
    switch (kind_) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
    --GpuContext::Counters().liveGpuObjects;
}

}  // namespace zorb
