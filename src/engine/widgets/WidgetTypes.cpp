/*
 * Makes the widget classes known to the type registry and tells the asset importer how to turn
 * files into sprites and fonts. Each importer is entered with its extensions, the type that it
 * yields and the function that does the work. Those functions build the asset from a description
 * in the file, from another asset at the same path, or from the raw bytes.
 */
#include "engine/widgets/WidgetTypes.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetImporter.h"
#include "engine/graphics/Texture2D.h"
#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/canvas/CanvasScaler.h"
#include "engine/widgets/canvas/RectMask.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ScrollRect.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/ToggleGroup.h"
#include "engine/widgets/events/EventTrigger.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/layout/AspectRatioFitter.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/SizeFitter.h"
#include "engine/widgets/layout/StackLayoutGroup.h"
#include "engine/widgets/text/TextMeshLabel.h"
#include "engine/widgets/visuals/Image.h"
#include "engine/widgets/visuals/RawImage.h"
#include "engine/widgets/visuals/ShadowEffect.h"

namespace zorb {
namespace {

Ref<EngineObject> ImportSprite(AssetFile& file) {
    const Ref<Sprite> sprite = ImportDescribed(file, TypeOf<Sprite>()).As<Sprite>();
    sprite->GetOutline();  // A bad outline fails here, where the error can name the file.
    return sprite;
}

// Asks the bundle for the same path again, but as a texture, and builds the sprite on that. The
// type in this request must stay another than the Sprite under which the function is entered, or
// the request would ask for the very thing that is being made.
Ref<EngineObject> ImportPictureAsSprite(AssetFile& file) {
    return Sprite::Create(*file.bundle.LoadAsset(file.path, TypeOf<Texture2D>()).As<Texture2D>());
}

Ref<EngineObject> ImportFont(AssetFile& file) {
    // The bytes are moved into the face, so `file.bytes` must not be read after this.
    return New<Font>(FontFace(std::move(file.bytes)));
}

}  // namespace

void RegisterWidgetTypes() {
    RegisterTypes<RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask, GraphicRaycaster,
                  EventTrigger>();
    RegisterTypes<Sprite, Font, Image, RawImage, Text, TextMeshLabel, ShadowEffect>();
    RegisterTypes<Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollRect, InputField, Dropdown>();
    RegisterTypes<LayoutElement, GridLayoutGroup, StackLayoutGroup, SizeFitter, AspectRatioFitter>();
    AssetImporter::Add({{".sprite"}, TypeOf<Sprite>(), ImportSprite});
    AssetImporter::Add({{".png", ".jpg", ".jpeg"}, TypeOf<Sprite>(), ImportPictureAsSprite});
    AssetImporter::Add({{".ttf", ".otf", ".ttc"}, TypeOf<Font>(), ImportFont});
}

}  // namespace zorb
