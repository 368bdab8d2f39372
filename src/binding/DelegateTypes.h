#pragma once

#include "script/State.h"

namespace zorb {

/// One of the delegate types that scripts can construct by name. A field or parameter takes a delegate of
/// any row that reads the same to a script, so its C++ type need not be the row's.
struct DelegateRow {
    std::string_view module;
    std::string_view name;
    const DelegateType& type;
};

/// All of them, in their fixed order.
std::span<const DelegateRow> DelegateRows();

/// Registers the constructors of the rows that belong in the state's current module.
void AddDelegateConstructors(State& state);

}  // namespace zorb
