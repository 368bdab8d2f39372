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
    state.Class<Texture2D, Texture>("Texture2D")
        .Constructor<int, int>()
        .Constructor<int, int, TextureFormat, bool>()
        .Variable<&Texture2D::White>("whiteTexture")
        .Variable("blackTexture", []() -> Texture2D& { return Texture2D::Plain("black"); })
        .Variable<&Texture2D::Format>("format")
        .Variable<&Texture2D::MipmapCount>("mipmapCount")
        .Variable<&Texture2D::IsReadable>("isReadable")
        .Method<&Texture2D::GetPixel>("GetPixel")
        .Method<&Texture2D::GetPixelBilinear>("GetPixelBilinear")
        .Method<&Texture2D::SetPixel>("SetPixel")
        .Method<&Texture2D::GetPixels>("GetPixels")
        .Method<&Texture2D::SetPixels>("SetPixels")
        .Method<&Texture2D::ReadPixels>("ReadPixels", {0, 0})
        .Method("ReadPixels", [](Texture2D& self, const Rect& source, int x, int y,
                                 bool) { self.ReadPixels(source, x, y); })
        .Method<&Texture2D::Apply>("Apply", {true})
        .Method("Apply", [](Texture2D& self, bool, bool makeUnreadable) { self.Apply(!makeUnreadable); })
        .Method("LoadImage",
                [](Texture2D& self, ByteView bytes) {
                    self.SetPicture(Picture::Decode(bytes));
                    return true;
                })
        .Method("EncodeToPNG", [](const Texture2D& self) { return self.Pixels().EncodePng(); })
        .Method("EncodeToJPG",
                [](const Texture2D& self, int quality) { return self.Pixels().EncodeJpeg(quality); }, {75});
    state.Enum<TextureFormat>("TextureFormat");
}

void ImageConversionWrap::Register(State& state) {
    state.Library("ImageConversion")
        .Method("LoadImage",
                [](Texture2D& texture, ByteView bytes) {
                    texture.SetPicture(Picture::Decode(bytes));
                    return true;
                })
        .Method("EncodeToPNG", [](const Texture2D& texture) { return texture.Pixels().EncodePng(); })
        .Method("EncodeToJPG",
                [](const Texture2D& texture, int quality) { return texture.Pixels().EncodeJpeg(quality); },
                {75});
}

}  // namespace zorb
