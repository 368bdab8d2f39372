#include "binding/BindingTest.h"
#include "core/UpwardCalls.h"
#include "engine/graphics/Graphics.h"
#include "tools/ToolTypes.h"
#include "tools/reporter/Reporter.h"
#include "tools/reporter/ReporterGUI.h"

namespace zorb {
namespace {

class ToolWraps : public BindingTest {
protected:
    ToolWraps() {
        RegisterGraphicsTypes();
        RegisterToolTypes();
        ConnectDeveloperTools(Upward());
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

TEST_F(ToolWraps, TheUtilityTableOpensTheViewerAndHandsOutTheProbe) {
    EXPECT_TRUE(Runs("ZorbUtils.OpenReporter(40)"));
    EXPECT_EQ(Reporter::notchWidth(), 40);
    EXPECT_FALSE(Reporter::Instance()) << "a number only sets the notch";
    EXPECT_TRUE(Runs("ZorbUtils.OpenReporter(false)"));
    EXPECT_FALSE(ReporterGUI::IsShow());
    EXPECT_FALSE(Reporter::Instance());
    EXPECT_TRUE(Runs("ZorbUtils.OpenReporter(true)"));
    EXPECT_TRUE(ReporterGUI::IsShow());
    EXPECT_TRUE(Reporter::Instance());

    EXPECT_TRUE(Runs(R"(
        local probe = ZorbUtils.TestVORKELHotCode()
        assert(probe ~= nil)
        probe:Test()
    )"));
    Step();
    EXPECT_EQ(log.Count("TestHotCode_Start"), 1);
    EXPECT_EQ(log.Count("TestHotCode_Test"), 1);
}

}  // namespace
}  // namespace zorb
