#pragma once

#include "engine/base/Object.h"

namespace zorb {

/// The base of objects that the engine keeps inside another one and hands out, such as the states of an
/// animation component. Two references are equal when they name the same one; it is never copied.
class TrackedReference : public Object {
public:
    /// The same for both references to one object, for as long as it lives.
    int HashCode() const { return static_cast<int>(reinterpret_cast<uintptr_t>(this) >> 4); }
};

}  // namespace zorb
