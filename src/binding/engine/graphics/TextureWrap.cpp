/*
 * Makes textures available to scripts: the shared Texture base, Texture2D with its pixel access,
 * and an ImageConversion library for encoded images. Texture2D is bound on top of Texture, so
 * size, filter and wrap mode are declared once on the base. Encoded bytes go through
 * Picture::Decode into SetPicture, and the encoders work the other way from Pixels().
 */
#include "binding/Wrappers.h"
#include "engine/base/File.h"
#include "engine/graphics/Texture2D.h"

namespace zorb {

void TextureWrap::Register(State& state) {
    state.Class<Texture, EngineObject>("Texture")
        .Variable<&Texture::Width>("width")
        .Variable<&Texture::Height>("height")
        .Variable<&Texture::filterMode>("filterMode")
        .Variable<&Texture::wrapMode>("wrapMode");
    state.Enum<FilterMode>("FilterMode");
    state.Enum<TextureWrapMode>("TextureWrapMode");
}

void Texture2DWrap::Register(State& state) {
    // Some overloads adapt longer argument lists to the engine's shorter ones. ReadPixels and
    // Apply accept a mipmaps flag and ignore it, and the two-argument Apply also inverts its last
    // flag: Apply(true, true) becomes Apply(false), while Apply(true, false) becomes Apply(true).
    // In the one-argument form the flag means keepReadable. The return type of blackTexture is
    // spelled out as a reference because a plain lambda would return a copy.
    state.Class<Texture2D, Texture>("Texture2D")
        .Constructor<int, int>()
        .Describe({"width", "height"})
        .Constructor<int, int, TextureFormat, bool>()
        .Describe({"width", "height", "format", "mipmaps"})
        .Variable<&Texture2D::White>("whiteTexture")
        .Variable("blackTexture", []() -> Texture2D& { return Texture2D::Plain("black"); })
        .Variable<&Texture2D::Format>("format")
        .Variable<&Texture2D::MipmapCount>("mipmapCount")
        .Variable<&Texture2D::IsReadable>("isReadable")
        .Method<&Texture2D::GetPixel>("GetPixel")
        .Describe({"x", "y"})
        .Method<&Texture2D::GetPixelBilinear>("GetPixelBilinear")
        .Describe({"u", "v"})
        .Method<&Texture2D::SetPixel>("SetPixel")
        .Describe({"x", "y", "color"})
        .Method<&Texture2D::GetPixels>("GetPixels")
        .Method<&Texture2D::SetPixels>("SetPixels")
        .Describe({"colors"})
        .Method<&Texture2D::ReadPixels>("ReadPixels", {0, 0})
        .Describe({"source", "x", "y"})
        .Method("ReadPixels", [](Texture2D& self, const Rect& source, int x, int y,
                                 bool) { self.ReadPixels(source, x, y); })
        .Describe({"source", "x", "y", "mipmaps"})
        .Method<&Texture2D::Apply>("Apply", {true})
        .Describe({"keepReadable"})
        .Method("Apply", [](Texture2D& self, bool, bool makeUnreadable) { self.Apply(!makeUnreadable); })
        .Describe({"mipmaps", "makeUnreadable"})
        .Method("LoadImage",
                [](Texture2D& self, ByteView bytes) {
                    // Decoding finishes before SetPicture is entered, so an exception from Decode
                    // leaves the texture as it was.
                    self.SetPicture(Picture::Decode(bytes));
                    return true;
                })
        .Describe({"bytes"})
        .Method("EncodeToPNG", [](const Texture2D& self) { return self.Pixels().EncodePng(); })
        .Method("EncodeToJPG",
                [](const Texture2D& self, int quality) { return self.Pixels().EncodeJpeg(quality); }, {75})
        .Describe({"quality"});
    state.Enum<TextureFormat>("TextureFormat");
}

void ImageConversionWrap::Register(State& state) {
    // The same conversions as on Texture2D, with the texture as an explicit first argument. Keep
    // both sets in step, including the default JPEG quality of 75.
    state.Library("ImageConversion")
        .Method("LoadImage",
                [](Texture2D& texture, ByteView bytes) {
                    texture.SetPicture(Picture::Decode(bytes));
                    return true;
                })
        .Describe({"texture", "bytes"})
        .Method("EncodeToPNG", [](const Texture2D& texture) { return texture.Pixels().EncodePng(); })
        .Describe({"texture"})
        .Method("EncodeToJPG",
                [](const Texture2D& texture, int quality) { return texture.Pixels().EncodeJpeg(quality); },
                {75})
        .Describe({"texture", "quality"});
}

}  // namespace zorb
