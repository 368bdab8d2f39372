#include "binding/Wrappers.h"
#include "ui/input/LuaUIEventListener.h"

namespace zorb {

void LuaUIEventListenerWrap::Register(State& state) {
    using L = LuaUIEventListener;
    state.Class<L>("LuaUIEventListener")
        .Method<&L::SetDropDownValueChange>("SetDropDownValueChange")
        .Method<&L::SetSliderOnValueChanged>("SetSliderOnValueChanged")
        .Method<&L::SetToggleOnValueChanged>("SetToggleOnValueChanged")
        .Method<&L::SetInputFiledOnValueChanged>("SetInputFiledOnValueChanged")
        .Method<&L::SetOnValueChanged>("SetOnValueChanged")
        .Method<&L::RemoveOnValueChanged>("RemoveOnValueChanged")
        .Method<&L::SetOnEmojiTextClick>("SetOnEmojiTextClick")
        .Method<&L::SetOnRichTextClick>("SetOnRichTextClick")
        .Method<&L::SetOnClick>("SetOnClick")
        .Method<&L::GetOnClick>("GetOnClick")
        .Method<&L::SetOnDoubleClick>("SetOnDoubleClick")
        .Method<&L::SetOnClickPoint>("SetOnClickPoint")
        .Method<&L::SetOnDown>("SetOnDown")
        .Method<&L::SetOnEnter>("SetOnEnter")
        .Method<&L::SetOnExit>("SetOnExit")
        .Method<&L::SetOnUp>("SetOnUp")
        .Method<&L::SetOnSelect>("SetOnSelect")
        .Method<&L::SetOnUpdateSelect>("SetOnUpdateSelect")
        .Method<&L::SetOnDrag>("SetOnDrag")
        .Method<&L::SetOnBeginDrag>("SetOnBeginDrag")
        .Method<&L::SetOnEndDrag>("SetOnEndDrag")
        .Method<&L::SetOnDrop>("SetOnDrop")
        .Method<&L::SetOnPress>("SetOnPress")
        .Method<&L::SetOnLongPress>("SetOnLongPress")
        .Constructor<>();
}

}  // namespace zorb
