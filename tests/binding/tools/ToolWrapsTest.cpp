#include "binding/BindingTest.h"
#include "engine/graphics/Graphics.h"
#include "tools/ToolTypes.h"

namespace zorb {
namespace {

class ToolWraps : public BindingTest {
protected:
    ToolWraps() {
        RegisterGraphicsTypes();
        RegisterToolTypes();
    }
};

TEST_F(ToolWraps, ScriptsInspectAndWriteBackATable) {
    EXPECT_TRUE(Runs(R"(
        local object = Engine.SceneObject.New("view")
        local view = object:AddComponent(LuaTableView)
        local hero = {hp = 10, bag = {gold = 5}}
        view:UpdateVo(hero)
        assert(view.vo == hero)
        assert(view.data.name == tostring(hero))
        view:SetUpdateFunc(function() end)
        assert(type(view.myLuaFunc) == "function")
        view:SetKeyValue(hero, view.data)
        assert(hero.hp == 10 and hero.bag.gold == 5)
        local ok, message = pcall(view.UpdateVo, view, nil)
        assert(not ok and message:find("lua 传过来的vo 为null"), message)
        view:DisposeVo()
        assert(view.data == nil)
    )"));
}

TEST_F(ToolWraps, LinesAndTheProbeAnswerTheirMembers) {
    EXPECT_TRUE(Runs(R"(
        local object = Engine.SceneObject.New("line")
        object:AddComponent(Engine.LineRenderer)
        local line = object:AddComponent(DrawLineByKeyboard)
        line:SetData(0.2, 1, 0, 0, 1)
        line:SetPoint(2, 1, 2, 3)
        line:SetStartOrEnd(false)
        object:AddComponent(DrawLine):InitData(0.1, 0, 0, 1, 1)
        local probe = Engine.SceneObject.New("probe"):AddComponent(TestHotCode)
        probe:Test()
    )"));
    EXPECT_EQ(log.Count("TestHotCode_Test"), 1);
}

}  // namespace
}  // namespace zorb
