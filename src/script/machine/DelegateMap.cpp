/*
 * Gives callbacks of the same function, self and signature one shared entry for as long as a
 * delegate holds it, then makes a new one.
 */
#include "script/machine/DelegateMap.h"

namespace zorb {

std::shared_ptr<void> DelegateMap::EntryFor(const DelegateType& type, const ScriptCallback& callback) {
    if (entries_.size() >= sweepAt_) Sweep();

    auto& kept =
        entries_[{callback.function.Identity(), callback.self.Identity(), callback.withSelf, type.signature}];
    std::shared_ptr<void> entry = kept.lock();
    if (!entry) kept = entry = type.makeEntry(callback);
    return entry;
}

void DelegateMap::Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
    // With 100 entries left, the next sweep waits for 200.
    sweepAt_ = std::max(smallestSweep, 2 * entries_.size());
}

}  // namespace zorb
