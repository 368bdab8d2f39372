#pragma once

#include "engine/assets/Picture.h"
#include "engine/graphics/Texture.h"

namespace zorb {

/// Which channels a texture keeps. The others read as 1.
enum class TextureFormat { RGBA32, RGB24, Alpha8 };

/// A texture whose pixels come from main memory. Changes show after `Apply`.
class Texture2D final : public Texture {
public:
    /// White.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);
    explicit Texture2D(Picture picture, bool mipmaps = false);

    /// A shared texture of one pixel: "white", "black", "gray", "clear" or "bump" (a flat normal).
    static Texture2D& Plain(std::string_view name);
    static Texture2D& White() { return Plain("white"); }

    TextureFormat Format() const { return format_; }
    int MipmapCount() const;
    bool IsReadable() const { return readable_; }

    // From here on, everything throws once the texture is no longer readable.
    const Picture& Pixels() const;

    // Coordinates outside the texture follow the wrap mode.
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, const Color& color);

    /// Row by row from the bottom.
    std::vector<Color> GetPixels() const;
    void SetPixels(const std::vector<Color>& colors);

    /// Fills the block whose lower left corner is (x, y). Only the rows that change are uploaded again.
    void SetPixels32(int x, int y, int width, int height, std::span<const Color32> colors);

    /// Takes the picture's size and pixels, and applies them.
    void SetPicture(Picture picture);

    /// Copies that part of the active render target to (x, y).
    void ReadPixels(const Rect& source, int x = 0, int y = 0);

    /// With `keepReadable` off, the copy in main memory goes once the driver has the pixels.
    void Apply(bool keepReadable = true);

    void Bind(int unit) override;
    size_t MemorySize() const override;
    Ref<EngineObject> Duplicate() const override;

private:
    /// From `first` up to but not including `end`.
    struct Rows {
        int first = Picture::maxSide;
        int end = 0;

        void Include(const Rows& rows) { *this = {std::min(first, rows.first), std::max(end, rows.end)}; }
    };

    void OnDestroyed() override;
    void RequireReadable() const;
    Color32 InFormat(Color32 color) const;
    void Upload();

    Picture picture_;
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipmaps_;
    bool readable_ = true;
    Rows changed_;
    Rows applied_;  ///< Waiting for the next upload.
    GpuObject storage_;
};

}  // namespace zorb
