#pragma once

#include <string>

namespace zorb {

/// The script folders, and the switches of two script modules.
struct LuaConst {
    std::string luaDir;   ///< Loose logic scripts.
    std::string zorbDir;  ///< Loose core scripts.
    bool isCustomDir = false;
    std::string osDir = "Android";
    std::string luaResDir;  ///< Scripts in the data folder; on every state's search path.
    std::string zbsDir;     ///< The remote debugger's client scripts.
    bool openLuaSocket = true;
    bool openLuaDebugger = false;

    LuaConst();

    /// This run's values.
    static LuaConst& Get();

    /// Moves the two folders of loose scripts below `dir`.
    void ChangeLuaDir(std::string_view dir);
};

}  // namespace zorb
