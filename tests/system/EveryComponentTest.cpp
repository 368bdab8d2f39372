#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "support/Paths.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

/// The text without its comments and string literals, which could hold words that look like classes.
std::string Code(const std::string& text) {
    static const std::regex noise(R"(//[^\n]*|/\*[\s\S]*?\*/|"(?:\\.|[^"\\\n])*")");
    return std::regex_replace(text, noise, " ");
}

/// Every class that the headers of the sources derive from `Component`, directly or through others, but
/// class templates: their instances are registered under names of their own.
std::vector<std::string> ComponentClasses() {
    static const std::regex definition(
        R"((template\s*<[^;{]*>\s*)?\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^{;]+)\{)");
    static const std::regex base(R"((?:public|protected|private|virtual|\s)*([\w:]+)(?:<[^,]*>)?\s*)");
    std::map<std::string, std::vector<std::string>> bases;
    std::set<std::string> templates;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourcePath("src"))) {
        if (entry.path().extension() != ".h") continue;
        const std::string code = Code(File::ReadAllText(entry.path().string()));
        for (std::sregex_iterator it(code.begin(), code.end(), definition), end; it != end; ++it) {
            const std::string name = (*it)[2];
            if ((*it)[1].matched) templates.insert(name);
            for (const std::string& each : Split((*it)[3].str(), ",")) {
                std::smatch found;
                if (!std::regex_match(each, found, base)) continue;
                std::string parent = found[1];
                if (const size_t colons = parent.rfind("::"); colons != std::string::npos)
                    parent = parent.substr(colons + 2);
                bases[name].push_back(parent);
            }
        }
    }
    std::map<std::string, bool> known;
    const std::function<bool(const std::string&, int)> isComponent = [&](const std::string& name, int depth) {
        if (name == "Component") return true;
        if (depth > 32) return false;
        if (const auto entry = known.find(name); entry != known.end()) return entry->second;
        bool found = false;
        for (const std::string& parent : bases[name]) found = found || isComponent(parent, depth + 1);
        return known[name] = found;
    };
    std::vector<std::string> classes;
    for (const auto& [name, parents] : bases) {
        if (name != "Component" && !templates.contains(name) && isComponent(name, 0)) classes.push_back(name);
    }
    return classes;
}

// Each component class of the program can be named in a template that a game loads, so that none can be
// built and tested in C++ and then left out of the list that scenes and templates use. An abstract class
// is refused for what it is.
TEST(EveryComponentTest, EachComponentClassCanBeNamedInATemplate) {
    const std::vector<std::string> classes = ComponentClasses();
    // The search itself: it finds the classes that every game uses.
    ASSERT_GT(classes.size(), 250u);
    for (const char* known :
         {"Camera", "MeshRenderer", "PostProcessingBehaviour", "HaloFlare", "Lightbeam"}) {
        ASSERT_THAT(classes, testing::Contains(known));
    }

    GameFolder folder;
    std::string names;
    for (const std::string& name : classes) {
        folder.game.Write(fmt::format("Resources/Every{}.template", name),
                          fmt::format(R"({{"name": "{0}", "components": [{{"type": "{0}"}}]}})", name));
        names += fmt::format("\"{}\", ", name);
    }
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", "function StartUpdate() LuaClient_UpdateCallBack(0) end");
    folder.game.Write("Lua/LuaLogic/Main.lua", fmt::format(R"(
local names = {{ {} }}
function Main()
    local loaded = 0
    for _, name in ipairs(names) do
        local ok, message = pcall(Engine.Resources.Load, "Every" .. name)
        if ok and message then
            loaded = loaded + 1
        else
            print("refused", name, message)
        end
    end
    print("loaded", loaded)
end
)",
                                                           names));
    const auto result = RunZorb({"run", folder.game.Root(), "--loose", "--data", folder.data.Root(),
                                 "--headless", "--fixed-step", "--frames", "2"});
    ASSERT_EQ(result.status, 0) << result.output;
    std::vector<std::string> refused;
    int abstract = 0;
    for (const std::string& line : Split(result.output, "\n")) {
        if (!line.starts_with("refused\t")) continue;
        if (line.ends_with(" is abstract")) {
            ++abstract;
        } else {
            refused.push_back(line);
        }
    }
    EXPECT_THAT(refused, testing::IsEmpty());
    EXPECT_NE(result.output.find(fmt::format("loaded\t{}", classes.size() - abstract)), std::string::npos)
        << result.output;
}

}  // namespace
}  // namespace zorb
