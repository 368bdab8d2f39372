#include "ui/UiTypes.h"

#include "engine/base/Type.h"
#include "ui/effects/MeshEffects.h"
#include "ui/effects/PolyImage.h"
#include "ui/input/LuaUIEventListener.h"
#include "ui/input/UIClickLisnter.h"
#include "ui/list/UICenterOnChild.h"
#include "ui/list/UIWrapContent.h"
#include "ui/tabs/TabGroup.h"
#include "ui/tabs/UITabBar.h"
#include "ui/text/EmojiText.h"
#include "ui/text/MixText.h"
#include "ui/text/RichText.h"
#include "ui/tween/VeltraComponent.h"
#include "ui/widgets/Compass.h"
#include "ui/widgets/FingerScaleTouch.h"
#include "ui/widgets/NestedScrollRect.h"
#include "ui/widgets/PolyColliderImage.h"
#include "ui/widgets/UIButtonScale.h"
#include "ui/widgets/UICustomAnimation.h"
#include "ui/widgets/UIEffectSort.h"
#include "ui/widgets/UISoftMask.h"

namespace zorb {

void RegisterUiTypes() {
    RegisterTypes<UITextGradient, Outline8, OutlineBold, UIImageDotLine, Mirror, UIMirrorReflection,
                  PolyImage>();
    RegisterTypes<RichText, EmojiInfoLoader, EmojiText, MixSpritesInfoLoader, MixText>();
    RegisterTypes<Page, Tab, TabGroup, UITabBar, UIDragListener, UIClickLisnter, VaneRavelEvent,
                  VaneSliderEvent, VaneToggleEvent>();
    RegisterTypes<UICenterOnChild, UIContentItem, UIWrapContent, VeltraComponent>();
    RegisterTypes<Compass, UISoftMask, UIAtlas, UISprite, UICustomAnimation, UIEffectSort, FingerScaleTouch,
                  PolyColliderImage, NestedScrollRect, InputFieldChecker, UIButtonScale, SanctuaryGrid,
                  EmptyRaycast, UITemplate, TextPlugin, UIBuiltInReplace>();
}

}  // namespace zorb
