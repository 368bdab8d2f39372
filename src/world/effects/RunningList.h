#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace zorb {

/// A member's place in a RunningList, counted from 1; 0 while it is in none.
struct RunningPlace {
    size_t place = 0;
};

/// The running components of one kind, in the order they began to run, which is the order in which the
/// frame's passes run them. While one works it can fetch the memory of those after it: a pass over many
/// components that each do a little waits mostly on memory otherwise. A member joins when it is enabled and
/// leaves when it is disabled or destroyed, so that every entry is a live member or a gap; the gaps are
/// closed when they are many. Main thread only.
template <class T>
class RunningList {
public:
    void Join(T& member, RunningPlace& place) {
        if (place.place != 0) return;
        if (gaps_ > members_.size() / 2) {
            std::erase_if(members_, [](const Entry& entry) { return entry.first == nullptr; });
            for (size_t i = 0; i < members_.size(); ++i) members_[i].second->place = i + 1;
            gaps_ = 0;
        }
        members_.emplace_back(&member, &place);
        place.place = members_.size();
    }

    void Leave(RunningPlace& place) {
        if (place.place == 0) return;
        members_[place.place - 1] = {nullptr, nullptr};
        ++gaps_;
        place.place = 0;
    }

    /// The member that many places after the one at `place`; none past the end, in a gap, or when the one
    /// at `place` is in no list.
    T* Ahead(const RunningPlace& place, size_t distance) const {
        if (place.place == 0) return nullptr;
        const size_t at = place.place - 1 + distance;
        return at < members_.size() ? members_[at].first : nullptr;
    }

private:
    using Entry = std::pair<T*, RunningPlace*>;
    std::vector<Entry> members_;
    size_t gaps_ = 0;
};

}  // namespace zorb
