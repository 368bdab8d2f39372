#include <gtest/gtest.h>

#include "system/GameFolder.h"

namespace zorb {
namespace {

// The network library, and the many libraries that it brings, are loaded with the first transfer: the update
// step, which the program runs first, defines what Main calls.
constexpr std::string_view updateCode = R"(
local function NetworkLibraryLoaded()
    local maps = io.open("/proc/self/maps"):read("*a")
    return maps:find("libcurl", 1, true) ~= nil
end

function StartTransfer()
    print("before any transfer:", NetworkLibraryLoaded())
    page = Engine.Networking.WebRequest.Get("file://" .. PAGE)
    page:SendWebRequest()
    print("with the first:", NetworkLibraryLoaded())
end

Frame = {}
function Frame.Update()
    if page and page.isDone then
        print("page:", page.downloadHandler.text)
        Engine.Application.Quit(0)
    end
end
)";

TEST(NetworkLibraryTest, AGameLoadsItWithItsFirstTransfer) {
    GameFolder folder;
    folder.game.Write("page.txt", "hello");
    folder.game.Write("Lua/LuaLogic/Main.lua", "function Main() StartTransfer() end");
    folder.game.Write("Lua/LuaCore/UpdateCode.lua",
                      fmt::format("PAGE = \"{}\"\n{}", folder.game / "page.txt", updateCode));
    const auto result = folder.Run({"--loose", "--frames", "400", "--headless"});
    EXPECT_EQ(result.status, 0) << result.output;
    const size_t before = Find(result, "before any transfer:\tfalse");
    const size_t with = Find(result, "with the first:\ttrue");
    const size_t page = Find(result, "page:\thello");
    ASSERT_NE(before, std::string::npos) << result.output;
    EXPECT_LT(before, with) << result.output;
    EXPECT_LT(with, page) << result.output;
}

}  // namespace
}  // namespace zorb
