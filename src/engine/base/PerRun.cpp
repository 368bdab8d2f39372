/*
 * Keeps a stack of shutdown actions, which EndRun empties from the top.
 */
#include "engine/base/PerRun.h"

#include <vector>

#include "engine/base/Log.h"

namespace zorb {
namespace {

std::vector<std::function<void()>>& Actions() {
    static auto* actions =
        new std::vector<std::function<void()>>;  // Never freed: used by static destructors.
    return *actions;
}

}  // namespace

void AtEndOfRun(std::function<void()> action) {
    Actions().push_back(std::move(action));
}

void EndRun() {
    while (!Actions().empty()) {
        // Taken off before it runs, so an action may register another, which then runs next. One
        // that fails is logged and the rest still run.
        const auto action = std::move(Actions().back());
        Actions().pop_back();
        Guarded(action);
    }
}

}  // namespace zorb
