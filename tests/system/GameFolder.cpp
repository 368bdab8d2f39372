/*
 * Sets up a minimal game on disk, packs its core scripts with the zorb program, and runs that
 * program on the game as a child process.
 */
#include "system/GameFolder.h"

#include "support/Paths.h"

namespace zorb {

GameFolder::GameFolder() {
    // Both paths are relative to the bundle folder: `config/lua_core.asset` is the file
    // `PackagedCore()` points at.
    game.Write("gamesetting.json", R"({"lua_core": "config/lua_core.asset", "ResVersion": "version.txt"})");
    game.Write("AssetBundles/Android/version.txt", "1");
}

void GameFolder::PackCore(const std::string& path, const std::string& updateCode,
                          const std::string& main) const {
    const TemporaryFolder scripts;
    scripts.Write("LuaCore/UpdateCode.lua", updateCode);
    scripts.Write("LuaLogic/Main.lua", main);
    Process::Shell(fmt::format("'{}' pack '{}' '{}' --offset 1024", BuildPath("zorb"), scripts.Root(), path));
}

Process::Result GameFolder::Run(const std::vector<std::string>& options) const {
    std::vector<std::string> arguments = {"run",          game.Root(), "--data", data.Root(),
                                          "--fixed-step", "--frames",  "100"};
    // The caller's options go last so that a repeated one overrides its default: `--frames 400`
    // after `--frames 100` lets the run reach frame 150.
    arguments.insert(arguments.end(), options.begin(), options.end());
    return RunZorb(arguments);
}

Process::Result RunZorb(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {BuildPath("zorb")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Process::Run(command);
}

}  // namespace zorb
