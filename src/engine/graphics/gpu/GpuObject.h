#pragma once

namespace zorb {

/// Owns one object of the graphics driver. It may outlive the context that the object belonged to.
class GpuObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Program };

    GpuObject() = default;
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept;
    GpuObject& operator=(GpuObject other) noexcept;
    ~GpuObject();

    explicit operator bool() const { return name_ != 0; }
    unsigned Name() const { return name_; }

private:
    Kind kind_ = Kind::Buffer;
    unsigned name_ = 0;
    int context_ = 0;
};

}  // namespace zorb
