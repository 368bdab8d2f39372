#pragma once

#include <set>
#include <string>
#include <vector>

#include "script/State.h"
#include "script/registry/ScriptScope.h"

namespace zorb {

/// A member of the registry that scripts can call, read or write.
struct ScriptMember {
    std::string scope;
    std::string name;
    char kind;  ///< 'f' function, 'g' getter, 's' setter.

    std::string FullName() const { return scope.empty() ? name : scope + "." + name; }
};

/// Names whose job is to end or restart the process, or to delete the player's files. Tests that call
/// every member with bad arguments leave them out; everything else is called.
inline const std::set<std::string, std::less<>> membersNotCalled = {
    // They end the process.
    "Engine.Application.Quit",
    "ZorbUtils.ForceCrash",
    "PlatformSdkManager.PFSM_Exit",
    "PlatformSdkManager.PCSDK_GameExit",
    // They restart it, or the script machine.
    "Bootstrap.reboot_app",
    "ShaderFind.RestartGame",
    "PlatformSdkManager.PFSM_RestartApp",
    "ZorbUtils.RestartGame",
    "ZorbUtils.RestartLuaClient",
    "ZorbUtils.ShowErrorAndRestartApp",
    // They delete files.
    "ZorbUtils.DeleteFilesInDiretory",
    "HttpDownload.deleteExceptionFile",
    "System.IO.File.Delete",
    "System.IO.Directory.Delete",
};

/// The classes that are registered when first named.
inline constexpr std::string_view preloadedClasses[] = {
    "Engine.MeshRenderer",        "Engine.BoxCollider",     "Engine.MeshCollider", "Engine.SphereCollider",
    "Engine.CharacterController", "Engine.CapsuleCollider", "Engine.Animation",    "Engine.AnimationClip",
    "Engine.AnimationState",      "Engine.RenderTexture",   "Engine.RigidBody",    "Engine.AvatarMask",
    "Engine.MeshFilter",
};

/// Every member of the bound state's registry that scripts reach, but for `membersNotCalled`.
inline std::vector<ScriptMember> ScriptMembers(State& state) {
    for (const auto name : preloadedClasses) state.Require(name);
    std::vector<ScriptMember> members;
    for (const auto& scope : state.Scopes()) {
        if (!scope.available || scope.builtIn) continue;
        for (const auto& function : scope.functions) members.push_back({scope.name, function.name, 'f'});
        for (const auto& variable : scope.variables) {
            if (variable.getter) members.push_back({scope.name, variable.name, 'g'});
            if (variable.setter) members.push_back({scope.name, variable.name, 's'});
        }
    }
    std::erase_if(members,
                  [](const ScriptMember& member) { return membersNotCalled.contains(member.FullName()); });
    return members;
}

}  // namespace zorb
