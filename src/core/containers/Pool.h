/*
 * Lends out shared elements and takes them back for reuse. Get makes an element only when none is
 * idle; Recycle puts it on a stack from which the next Get takes it. Optional hooks prepare an
 * element on its way out and clean it on its way in. ListPool builds on this with one pool per
 * element type.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Error.h"

namespace zorb::Vane::Collections {

/// Keeps idle elements for reuse. Main thread only.
template <class T>
class Pool {
public:
    using Hook = std::function<void(T&)>;

    explicit Pool(Hook actionOnGet = {}, Hook actionOnRecycle = {})
        : _actionOnGet(std::move(actionOnGet)), _actionOnRecycle(std::move(actionOnRecycle)) {}

    /// How many elements it has made.
    int count() const { return made_; }
    int inactiveCount() const { return static_cast<int>(_stack.size()); }
    // Elements made and not on the stack: 5 made with 2 idle gives 3 in use.
    int activeCount() const { return count() - inactiveCount(); }

    std::shared_ptr<T> Get() {
        if (_stack.empty()) {
            // A new element passes through the stack too, so the get hook below runs for new and
            // reused ones alike.
            _stack.push_back(std::make_shared<T>());
            ++made_;
        }
        std::shared_ptr<T> element = std::move(_stack.back());
        _stack.pop_back();
        if (_actionOnGet) _actionOnGet(*element);
        return element;
    }

    void Recycle(const std::shared_ptr<T>& element) {
        // Looks at the top of the stack only, at constant cost. Callers must hand each element
        // back once.
        if (!_stack.empty() && _stack.back() == element) {
            throw Error(ErrorKind::InvalidOperation,
                        "Internal error. Trying to destroy object that is already released to pool.");
        }
        // Runs before the element becomes available, so an exception from the hook keeps it out of
        // the pool.
        if (_actionOnRecycle) _actionOnRecycle(*element);
        _stack.push_back(element);
    }

    void Clear() {
        // Elements in use live on with their holders.
        _stack.clear();
        made_ = 0;
    }

private:
    std::vector<std::shared_ptr<T>> _stack;
    Hook _actionOnGet;
    Hook _actionOnRecycle;
    int made_ = 0;
};

/// Working lists that keep their capacity between uses.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    /// An empty list.
    static std::shared_ptr<List> Get() { return _listPool.Get(); }
    static void Recycle(const std::shared_ptr<List>& list) { _listPool.Recycle(list); }

private:
    // Clearing on return keeps the capacity, and means that lists on the stack are empty.
    static inline Pool<List> _listPool{{}, [](List& list) { list.clear(); }};
};

}  // namespace zorb::Vane::Collections
