/*
 * Registers the properties of a textured rectangle and sizes it to the pixels that its texture
 * coordinates show.
 */
#include "engine/widgets/visuals/RawImage.h"

#include "engine/graphics/Texture.h"

namespace zorb {

void RawImage::Describe(Type<RawImage>& type) {
    type.Property("texture", &RawImage::MainTexture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    // A 256 by 128 texture shown at half its width gives 128 by 128.
    rect.SetSizeDelta(Vector2(texture_->Width(), texture_->Height()) * uvRect_.Size());
}

}  // namespace zorb
