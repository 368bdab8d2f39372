#pragma once

#include "engine/graphics/gpu/GpuObject.h"
#include "engine/scene/EngineObject.h"

namespace zorb {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

/// Pixels that shaders can sample. (0, 0) is the lower left corner. Nothing reaches the driver until the
/// texture is first drawn with.
class Texture : public EngineObject {
public:
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    static void Describe(Type<Texture>& type);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector2 Size() const { return {width_, height_}; }
    virtual bool IsCube() const { return false; }

    /// Brings the driver's copy up to date and binds it to the texture unit. For the renderer.
    virtual void Bind(int unit) = 0;

protected:
    /// Throws unless both sides are from 1 to `Picture::maxSide`.
    Texture(int width, int height) { SetSize(width, height); }

    void SetSize(int width, int height);

    /// Throws when the device cannot hold a texture this large.
    GpuObject MakeStorage(unsigned internalFormat, int levels, bool cube);

    /// Tells the driver how to sample the bound texture, if that has changed.
    void ApplySampling(FilterMode filter, int levels);

private:
    int width_ = 0;
    int height_ = 0;
    int appliedSampling_ = -1;
};

}  // namespace zorb
