#pragma once

#include <map>
#include <unordered_map>

#include "script/State.h"
#include "script/machine/DelegateMap.h"
#include "script/machine/ObjectPool.h"
#include "script/machine/Registry.h"
#include "script/machine/ValueTypes.h"

namespace zorb {

class EnumObject;

/// The inside of a `State`: the script machine and what the host keeps beside it.
struct Machine {
    explicit Machine(State& state);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;
    ~Machine();

    State& state;
    lua_State* const lua;  ///< The main thread, on which the host makes all its calls.

    Registry registry;
    ObjectPool objects;
    ValueTypes valueTypes;
    DelegateMap delegates;
    std::unordered_map<const void*, PinnedValue*> pinned;  ///< By the script value's address.
    std::map<std::string, Weak<PinnedValue>, std::less<>> namedFunctions;
    std::map<std::pair<const EnumInfo*, int>, Ref<EnumObject>> enumObjects;

    State::ChunkLoader chunkLoader;
    std::string chunkLoaderDescription;
    std::vector<std::string> searchPaths;
    Weak<Component> taskRunner;
    std::vector<Ref<Object>> moduleData;  ///< What the functions of native modules point to.

    // Slots of functions that scripts cannot replace.
    int errorHandler = 0;
    int toText = 0;
    int joinInt64 = 0;   ///< From the high and low 32 bits.
    int splitInt64 = 0;  ///< Gives those, or nothing for another value.

    int callDepth = 0;  ///< How many `ScriptCall`s live.
    bool logCollection = false;
};

}  // namespace zorb
