#pragma once

#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace zorb {

/// Gives objects small, stable integer handles, from 2 up. The handle freed last is used again first.
/// An operation on a handle that is out of range changes nothing and gives none.
template <class T>
class CustomObjectPool {
public:
    CustomObjectPool() { Clear(); }

    /// How many slots there are, the two reserved ones included.
    int count() const { return static_cast<int>(list.size()); }

    Ref<T> TryGetValue(int index) const { return IsHandle(index) ? list[index].obj : nullptr; }
    Ref<T> operator[](int i) const { return TryGetValue(i); }

    int Add(Ref<T> obj) {
        const int pos = head().index != 0 ? head().index : count();
        if (pos == count()) list.emplace_back();
        head().index = list[pos].index;
        list[pos] = {pos, false, std::move(obj)};
        return pos;
    }

    /// Frees the handle, unless it is free already.
    Ref<T> Remove(int pos) {
        if (!IsHandle(pos) || std::exchange(list[pos].free, true)) return nullptr;
        list[pos].index = std::exchange(head().index, pos);
        return Destroy(pos);
    }

    /// Empties the slot but never gives its handle out again.
    Ref<T> Destroy(int pos) { return Replace(pos, nullptr); }

    Ref<T> Replace(int pos, Ref<T> o) {
        return IsHandle(pos) ? std::exchange(list[pos].obj, std::move(o)) : nullptr;
    }

    /// Back to the state of a new pool.
    void Clear() {
        list = {{0}, {1}};
        list.reserve(1024);
    }

private:
    struct PoolNode {
        int index = 0;  ///< Of a free slot: the next free one, or 0.
        bool free = false;
        Ref<T> obj;
    };

    /// Holds no object; its index starts the chain of free slots.
    PoolNode& head() { return list.front(); }
    bool IsHandle(int pos) const { return pos > 0 && pos < count(); }

    std::vector<PoolNode> list;
};

}  // namespace zorb
