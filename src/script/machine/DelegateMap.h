#pragma once

#include <map>
#include <typeindex>

#include "script/objects/ScriptDelegate.h"

namespace zorb {

/// Remembers, without keeping it, the delegate entry last made for each script callback.
class DelegateMap {
public:
    std::shared_ptr<void> EntryFor(const DelegateType& type, const ScriptCallback& callback);

    /// Forgets the entries that are gone.
    void Sweep();

private:
    /// The signature is part of it, so that one function can serve delegates of several types.
    using Key = std::tuple<const void*, const void*, bool, std::type_index>;

    static constexpr size_t smallestSweep = 64;

    std::map<Key, std::weak_ptr<void>> entries_;
    size_t sweepAt_ = smallestSweep;
};

}  // namespace zorb
