#include <filesystem>
#include <set>
#include "binding/BindingTest.h"
#include "binding/utils/ZorbUtilsWrap.h"

#include "engine/base/File.h"
#include "engine/device/CrashReporter.h"
#include "engine/scene/Application.h"

namespace zorb {
namespace {

class ZorbUtilsTest : public BindingTest {
protected:
    ZorbUtilsTest() { game.Write("gamesetting.json", R"({"channel": "test_channel"})"); }
};

TEST_F(ZorbUtilsTest, TheTableHoldsItsEntriesInOrderAndNothingElse) {
    EXPECT_EQ(Eval<int>("(function() local n = 0 for _ in pairs(ZorbUtils) do n = n + 1 end return n end)()"),
              122);
    EXPECT_EQ(ZorbUtilsWrap::Entries().front().name, "SetEnableColor");
    EXPECT_EQ(ZorbUtilsWrap::Entries().back().name, "ForceCrash");
}

/// Calls each function with arguments made from its signature's parameter types, and checks what comes back
/// against the signature's results: their number, and each one's kind. A function whose arguments cannot be
/// made, or that fails with them, is passed over; those that end the run or touch files are left out.
constexpr std::string_view signatureCheck = R"lua(
local name, signature = ...
local E = Engine
local function object() return E.SceneObject.New("Probe") end
local makers = {
    SceneObject = object, Transform = function() return object().transform end,
    Component = function() return object().transform end,
    number = function() return 1 end, integer = function() return 1 end, string = function() return "probe" end,
    boolean = function() return true end, any = function() return nil end, ["nil"] = function() return nil end,
    ["function"] = function() return function() end end, table = function() return {} end,
    Vector3 = function() return Vector3.New(0, 0, 0) end, Color = function() return Color.New(1, 1, 1, 1) end,
    Ray = function() return Ray.New(Vector3.New(0, 10, 0), Vector3.New(0, -1, 0)) end,
    List = function() return "ab" end, ["any[]"] = function() return {1, 2} end,
    AudioSource = function() return object():AddComponent(E.AudioSource) end,
    Font = function() return E.Font.GetDefault() end,
    RawImage = function() return object():AddComponent(E.UI.RawImage) end,
    Dropdown = function() return object():AddComponent(E.UI.Dropdown) end,
    Material = function() return E.Material.New(E.Shader.Find("UI/Default")) end,
}
local parameters, results = signature:match("^fun%((.-)%)%s*:?%s*(.-)$")
local arguments, count = {}, 0
for parameter in (parameters .. ","):gmatch("%s*(.-)%s*,") do
    if parameter ~= "" then
        local optional, kind = parameter:match("^[%w_]+(%??):%s*(.+)$")
        if optional == "?" then break end
        local first = kind:match("^([^|]+)")
        if kind:find("|nil") or kind:find("nil|") then first = "nil" end
        if not makers[first] then return "unmade " .. first end
        count = count + 1
        arguments[count] = makers[first]()
    end
end
local packed = {pcall(ZorbUtils[name], unpack(arguments, 1, count))}
if not packed[1] then return "failed" end
local wanted = {}
for result in (results .. ","):gmatch("%s*(.-)%s*,") do if result ~= "" then wanted[#wanted + 1] = result end end
local given = #packed - 1
if given > #wanted then return "gives " .. given .. " results, declares " .. #wanted end
local kinds = {number = "number", integer = "number", boolean = "boolean", string = "string", table = "table",
               Vector3 = "table", Vector2 = "table"}
for i, declared in ipairs(wanted) do
    local value = packed[i + 1]
    local optional = declared:sub(-1) == "?"
    local bare = optional and declared:sub(1, -2) or declared
    if value == nil then
        if not optional and not bare:find("nil") then return "result " .. i .. " is nil, declared " .. declared end
    else
        local matches = false
        for alternative in (bare .. "|"):gmatch("(.-)|") do
            local kind = kinds[alternative] or "userdata"
            if type(value) == kind and (alternative ~= "integer" or value == math.floor(value)) then matches = true end
        end
        if not matches then return "result " .. i .. " is a " .. type(value) .. ", declared " .. declared end
    end
end
return "checked"
)lua";

TEST_F(ZorbUtilsTest, EverySignatureSaysWhatItsFunctionGivesBack) {
    const std::set<std::string_view> leftOut = {
        "RestartLuaClient",   "RestartGame",   "ShowErrorAndRestartApp",
        "ForceCrash",         "WriteFileText", "DeleteFilesInDiretory",
        "OptimePrintLuaPool", "OpenReporter",  "DestoryRepairClientView"};
    const LuaFunction check = state->Load(signatureCheck, "signatures");
    int checked = 0;
    for (const ZorbUtilsWrap::Entry& entry : ZorbUtilsWrap::Entries()) {
        if (leftOut.contains(entry.name)) continue;
        const std::string outcome =
            check.Call<std::string>(std::string(entry.name), std::string(entry.signature));
        if (outcome == "checked") {
            ++checked;
        } else if (outcome != "failed" && !outcome.starts_with("unmade")) {
            ADD_FAILURE() << entry.name << " " << entry.signature << ": " << outcome;
        }
    }
    EXPECT_GE(checked, 90) << "most functions are reached";
    log.TakeErrors();
}

TEST_F(ZorbUtilsTest, TransformFunctionsTakeObjectsTransformsAndComponentsAndIgnoreNil) {
    EXPECT_TRUE(Runs(R"(
        local go = Engine.SceneObject.New("Moved")
        ZorbUtils.SetObjPos(go, 1, 2, 3)
        local x, y, z = ZorbUtils.GetObjPos(go.transform)
        assert(x == 1 and y == 2 and z == 3)
        ZorbUtils.AddObjLocalPos(go.transform, 1, 0, 0)
        assert(ZorbUtils.GetObjPosV(go).x == 2)
        ZorbUtils.SetObjLocalRotation(go, 0, 90, 0)
        local _, ry = ZorbUtils.GetObjLocalRotation(go)
        assert(math.abs(ry - 90) < 1e-3)

        assert(select("#", ZorbUtils.SetObjPos(nil)) == 0)
        local a, b, c = ZorbUtils.GetObjLocalScale(nil)
        assert(a == 1 and b == 1 and c == 1)
        assert(ZorbUtils.GetObjPos(12) == 0)
        assert(ZorbUtils.GetObjPosV(nil).z == 0)
    )"));
    EXPECT_TRUE(Raises("ZorbUtils.SetObjPos(Engine.SceneObject.New('A'))", "#2"));
}

TEST_F(ZorbUtilsTest, ParentsChildrenAndSearches) {
    EXPECT_TRUE(Runs(R"(
        local parent = Engine.SceneObject.New("Parent")
        ZorbUtils.SetObjPos(parent, 10, 0, 0)
        local child = Engine.SceneObject.New("Child")
        ZorbUtils.SetObjLocalPos(child, 1, 2, 3)
        ZorbUtils.SetParent(child, parent, false)
        assert(ZorbUtils.GetObjPos(child) == 11)
        ZorbUtils.SetParent(child, parent, true)
        assert(ZorbUtils.GetObjLocalPos(child) == 1, "the same parent changes nothing")
        ZorbUtils.SetParent(child, nil, false)
        assert(ZorbUtils.GetObjPos(child) == 1)

        local grand = Engine.SceneObject.New("Grand")
        ZorbUtils.SetParent(child, parent, true)
        ZorbUtils.SetParent(grand, child, true)
        assert(ZorbUtils.GetChild(parent, "Child/Grand") == grand)
        assert(ZorbUtils.GetChild(parent, "Nobody") == nil)
        assert(ZorbUtils.GetChild(parent, "Child", "Camera") == nil)
        assert(ZorbUtils.HasChild(parent, "Child/Grand") and not ZorbUtils.HasChild(parent, "Grand"))
        assert(ZorbUtils.SearchHierarchyForTransform(parent, "Grand") == grand.transform)
        assert(ZorbUtils.SearchHierarchyForTransform(parent, "") == parent.transform)
        assert(ZorbUtils.FindSceneObjectPath(grand) == "Parent/Child/Grand")

        local clone = ZorbUtils.AddChild(parent, child)
        assert(clone.transform.parent == parent.transform and ZorbUtils.GetObjLocalPos(clone) == 0)
        assert(ZorbUtils.AddChild(nil, child).transform.parent == nil)

        assert(ZorbUtils.IsNull(nil) and ZorbUtils.IsNull(0) and ZorbUtils.IsNull("x"))
        assert(not ZorbUtils.IsNull(parent))
        Engine.SceneObject.DestroyImmediate(grand)
        assert(ZorbUtils.IsNull(grand))
    )"));
    EXPECT_TRUE(Raises("ZorbUtils.SearchHierarchyForTransform(nil)",
                       "invalid arguments to method: SearchHierarchyForTransform"));
    EXPECT_TRUE(Raises("ZorbUtils.HasChild(nil)", "no overload for method takes '1' arguments"));
}

TEST_F(ZorbUtilsTest, DigestsSettingsAndDevice) {
    EXPECT_TRUE(Runs(R"(
        assert(ZorbUtils.GetMd5("abc") == "900150983cd24fb0d6963f7d28e17f72")
        assert(ZorbUtils.UserMd5("abc") == ZorbUtils.GetMd5("abc"))
        assert(ZorbUtils.GetDeviceId() == "debugstr")
        assert(ZorbUtils.GetGameSettingData("channel") == "test_channel")
        assert(ZorbUtils.GetGameSettingData("missing") == "")
        assert(ZorbUtils.GetGameSettingData() ~= nil)
        assert(#ZorbUtils.GetUniqueMd5Str() == 32)
        ZorbUtils.GCMode(0)
        assert(ZorbUtils.GCMode() == 0)
        ZorbUtils.GCMode(1)
    )"));
    EXPECT_TRUE(Raises("ZorbUtils.GetMd5()", "invalid arguments to method: CommonTools.GetStringMd5"));
    EXPECT_TRUE(Raises("ZorbUtils.GetMd5(1, 2)", "invalid arguments to method: CommonTools.GetStringMd5"));
    EXPECT_TRUE(Raises("ZorbUtils.UserMd5(nil)", "UserMd5: the text is nil"));
}

TEST_F(ZorbUtilsTest, TheShaderLookupTakesItsArgumentsUnchecked) {
    EXPECT_TRUE(Runs(R"(
        assert(ZorbUtils.ShaderFind(nil) == nil and ZorbUtils.ShaderFind({}) == nil)
        ZorbUtils.SetShaderFindAssets(nil)
        ZorbUtils.SetShaderFindAssets(5)
        assert(ZorbUtils.GetShaderFindAssets() == nil)
    )"));
    EXPECT_TRUE(Raises("ZorbUtils.SetShaderFindAssets(Engine.SceneObject.New('NoBundle'))", "AssetBundle"));
}

TEST_F(ZorbUtilsTest, WritingReplacesWholeFilesWithAMarkAndDeletingStaysInItsFolder) {
    const std::string path = data / "deep/er/note.txt";
    SetGlobal("path", path);
    EXPECT_TRUE(Runs("ZorbUtils.WriteFileText(path, 'old') ZorbUtils.WriteFileText(path, 'héllo')"));
    EXPECT_EQ(File::ReadAllBytes(path), ToBytes("\xEF\xBB\xBFh\xC3\xA9llo"));
    EXPECT_EQ(Eval<std::string>("ZorbUtils.ReadAllText(path)"), "héllo");

    const std::string folder = data / "clean";
    data.Write("clean/a.txt", "a");
    data.Write("clean/a.txt.meta", "m");
    data.Write("clean/sub/b.txt", "b");
    const std::string outside = data.Write("outside/keep.txt", "keep");
    std::filesystem::create_directory_symlink(data / "outside", folder + "/link");
    SetGlobal("folder", folder);
    EXPECT_TRUE(Runs("ZorbUtils.DeleteFilesInDiretory(folder)"));
    EXPECT_EQ(log.Count("file num :3"), 1);
    EXPECT_FALSE(File::Exists(folder + "/a.txt"));
    EXPECT_FALSE(File::Exists(folder + "/sub/b.txt"));
    EXPECT_TRUE(File::Exists(folder + "/a.txt.meta"));
    EXPECT_TRUE(Directory::Exists(folder + "/sub"));
    EXPECT_TRUE(File::Exists(outside)) << "a link out of the folder is not followed";

    EXPECT_TRUE(Runs("ZorbUtils.DeleteFilesInDiretory(folder .. '/none')"));
    EXPECT_EQ(log.Count("目录不存在！！"), 1);
}

TEST_F(ZorbUtilsTest, PoolListingAndTheTestCrash) {
    const std::string path = data / "pool.txt";
    SetGlobal("path", path);
    EXPECT_TRUE(Runs("ZorbUtils.OptimePrintLuaPool(path, false, false)"));
    EXPECT_EQ(File::Size(path), 0);
    EXPECT_TRUE(File::ReadAllText(path + ".objectsBackMap.txt").starts_with("all_count:"));

    EXPECT_TRUE(Runs("ZorbUtils.ForceCrash(2)"));
    EXPECT_EQ(log.Count("ForceCrash:2"), 1);
    EXPECT_TRUE(Application::RequestedExitCode());
    EXPECT_FALSE(Directory::Files(data / "crashes").empty());
}

TEST_F(ZorbUtilsTest, TheProfilerSitsInTheEngineModule) {
    EXPECT_TRUE(Runs(R"(
        local profiler = Engine.Profiler
        profiler.BeginSample("outer")
        profiler.BeginSample("inner")
        profiler.EndSample()
        profiler.EndSample()
        assert(profiler.SampleCount("inner") == 1 and profiler.SampleCount("outer") == 1)
        assert(profiler.SampleSeconds("outer") >= profiler.SampleSeconds("inner"))
        assert(profiler.GetTotalAllocatedMemoryLong() > 0)
        assert(profiler.GetTotalReservedMemoryLong() >= profiler.GetTotalAllocatedMemoryLong())
    )"));
    EXPECT_TRUE(Raises("Engine.Profiler.EndSample()", "EndSample without a BeginSample"));
}

}  // namespace
}  // namespace zorb
