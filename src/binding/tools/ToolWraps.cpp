#include "binding/Wrappers.h"
#include "tools/helpers/TestHelpers.h"
#include "tools/inspect/LuaTableView.h"

namespace zorb {

void DrawLineByKeyboardWrap::Register(State& state) {
    state.Class<DrawLineByKeyboard, Component>("DrawLineByKeyboard")
        .Method<&DrawLineByKeyboard::SetData>("SetData")
        .Describe({"width", "r", "g", "b", "a"})
        .Method<&DrawLineByKeyboard::SetPoint>("SetPoint")
        .Describe({"index", "x", "y", "z"})
        .Method<&DrawLineByKeyboard::SetStartOrEnd>("SetStartOrEnd")
        .Describe({"start"});
}

void DrawLineWrap::Register(State& state) {
    state.Class<DrawLine, Component>("DrawLine")
        .Method<&DrawLine::InitData>("InitData")
        .Describe({"width", "r", "g", "b", "a"});
}

void LuaTableViewWrap::Register(State& state) {
    state.Class<LuaTableView, Component>("LuaTableView")
        .Method<&LuaTableView::UpdateVo>("UpdateVo")
        .Describe({"table"})
        .Method<&LuaTableView::SetUpdateFunc>("SetUpdateFunc")
        .Describe({"func"})
        .Method<&LuaTableView::DisposeVo>("DisposeVo")
        .Method<&LuaTableView::SetKeyValue>("SetKeyValue")
        .Describe({"table", "node"})
        .Variable<&LuaTableView::data>("data")
        .Variable<&LuaTableView::myLuaFunc>("myLuaFunc")
        .Variable<&LuaTableView::vo>("vo");
}

void TestHotCodeWrap::Register(State& state) {
    state.Class<TestHotCode, Component>("TestHotCode").Method<&TestHotCode::Test>("Test");
}

}  // namespace zorb
