#include "engine/graphics/Texture.h"

#include "engine/assets/Picture.h"
#include "engine/graphics/gpu/Gl.h"
#include "engine/graphics/gpu/GpuContext.h"

namespace zorb {

void Texture::Describe(Type<Texture>& type) {
    type.Field("filterMode", &Texture::filterMode).Field("wrapMode", &Texture::wrapMode);
    type.Property("width", &Texture::Width).Property("height", &Texture::Height);
}

void Texture::SetSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Picture::maxSide) {
        throw Error(ErrorKind::Argument, "a texture cannot be {} by {} pixels", width, height);
    }
    width_ = width;
    height_ = height;
}

GpuObject Texture::MakeStorage(unsigned internalFormat, int levels, bool cube) {
    GpuContext::Require();
    const int largest = GpuContext::MaxTextureSide();
    if (std::max(width_, height_) > largest) {
        throw Error(ErrorKind::NotSupported,
                    "texture \"{}\" is {} by {} pixels, and the device takes at most {}", Name(), width_,
                    height_, largest);
    }
    GpuObject storage(GpuObject::Kind::Texture);
    const GLenum target = cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    glBindTexture(target, storage.Name());
    glTexStorage2D(target, levels, internalFormat, width_, height_);
    appliedSampling_ = -1;
    return storage;
}

void Texture::ApplySampling(FilterMode filter, int levels) {
    const int sampling = (static_cast<int>(filter) * 4 + static_cast<int>(wrapMode)) * 32 + levels;
    if (sampling == appliedSampling_) return;
    appliedSampling_ = sampling;
    const GLenum target = IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    const bool mipmapped = levels > 1;
    GLenum minify = GL_NEAREST, magnify = GL_NEAREST;
    if (filter == FilterMode::Bilinear) {
        minify = mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
        magnify = GL_LINEAR;
    } else if (filter == FilterMode::Trilinear) {
        minify = mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
        magnify = GL_LINEAR;
    } else if (mipmapped) {
        minify = GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minify));
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magnify));
    // Cube faces meet at their edges only when clamped. A single texel samples the same whether it repeats or
    // is clamped, and clamped it shares the driver's compiled program with the clamped textures drawn beside
    // it (a button's plain background and its label's glyphs). A texture of another size has new storage,
    // whose sampling is applied again.
    const bool single = Width() == 1 && Height() == 1;
    const GLenum wrap = IsCube() || single || wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE
                        : wrapMode == TextureWrapMode::Mirror                    ? GL_MIRRORED_REPEAT
                                                                                 : GL_REPEAT;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
    glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, levels - 1);
}

}  // namespace zorb
