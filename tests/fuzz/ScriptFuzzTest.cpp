#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "binding/BindingTest.h"
#include "binding/ScriptMembers.h"
#include "engine/base/File.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace zorb {
namespace {

/// A Lua text literal of any bytes.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += static_cast<char>(c);
    }
    return quoted + '"';
}

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// The real program, with loose scripts, runs ScriptFuzz.lua: every registry member, every function of the
// native modules and of the objects they make, with seeded random hostile arguments, for a bounded time.
// The program must come to its own end. ZORB_FUZZ_SEED takes another seed, ZORB_FUZZ_SECONDS runs longer and
// ZORB_FUZZ_PASSES ends after that many passes over the list.
class ScriptFuzzTest : public BindingTest {};

TEST_F(ScriptFuzzTest, NoScriptCallEndsTheProgram) {
    const int seed = Setting("ZORB_FUZZ_SEED", 20), seconds = Setting("ZORB_FUZZ_SECONDS", 40);
    const int passes = Setting("ZORB_FUZZ_PASSES", 3);
    std::string plan = fmt::format("return {{seed = {}, deadline = {}, passes = {}, members = {{\n", seed,
                                   std::time(nullptr) + seconds, passes);
    const auto members = ScriptMembers(*state);
    ASSERT_GT(members.size(), 1000u);
    for (const auto& member : members)
        plan += fmt::format("{{{}, {}, \"{}\"}},\n", Quoted(member.scope), Quoted(member.name), member.kind);
    plan += "}}\n";

    const TemporaryFolder game, data, scratch;
    game.Write("gamesetting.json", R"({"lua_core": "config/lua_core.asset", "ResVersion": "version.txt"})");
    game.Write("Lua/LuaCore/UpdateCode.lua", "");
    game.Write("Lua/LuaLogic/FuzzPlan.lua", plan);
    game.Write("Lua/LuaLogic/Main.lua", File::ReadAllText(SourcePath("tests/fuzz/ScriptFuzz.lua")));
    // Calls that write where a script names write into the scratch folder, "../../x" included.
    const auto inner = scratch / "walk/a/b/c";
    std::filesystem::create_directories(inner);
    // Under the address sanitizer the leak checker's tracer crashes as the GL driver's threads end, as it
    // does for the programs that the system tests start; the other checks stay on. A request for more memory
    // than there is fails as it does in the shipped program (LuaSocket's receive answers "out of memory"),
    // rather than stopping the program.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS",
           fmt::format("{}{}detect_leaks=0:allocator_may_return_null=1", sanitizer ? sanitizer : "",
                       sanitizer ? ":" : "")
               .c_str(),
           1);
    Process zorb({BuildPath("zorb"), "run", game.Root(), "--data", data.Root(), "--loose", "--headless",
                  "--fixed-step", "--frames", "1000000"},
                 inner);
    const auto result = zorb.Wait(seconds + 120);
    const auto& output = result.output;
    const auto last = output.rfind("\nfuzz ");
    const auto culprit =
        last == std::string::npos ? "" : output.substr(last + 1, output.find('\n', last + 1) - last - 1);
    EXPECT_NE(output.find("fuzz done"), std::string::npos)
        << "the program ended (status " << result.status << ") in " << culprit << " with seed " << seed
        << ":\n"
        << output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
    for (const char* line : {"\nfuzz: ", "\nfuzz done"}) {
        const auto at = output.find(line);
        if (at != std::string::npos)
            fmt::print("{}\n", output.substr(at + 1, output.find('\n', at + 1) - at - 1));
    }
    // 3 is a fatal-error alert that a call raised and left showing.
    EXPECT_TRUE(result.status == 0 || result.status == 3) << result.status;
}

}  // namespace
}  // namespace zorb
