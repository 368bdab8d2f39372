#pragma once

#include <functional>
#include <utility>

namespace zorb {

/// Runs the action when the engine shuts down; the latest one first. Main thread only.
void AtEndOfRun(std::function<void()> action);

/// Runs those actions. The engine calls it last.
void EndRun();

/// Global state that is made on first use and dropped when the engine shuts down, so that an unused
/// system costs nothing and every engine starts fresh. Declare it at namespace or class scope.
/// Main thread only.
template <class T>
class PerRun {
public:
    T& operator*() {
        if (!value_) {
            value_ = new T();
            AtEndOfRun([this] { delete std::exchange(value_, nullptr); });
        }
        return *value_;
    }

    T* operator->() { return &**this; }

    /// Null before the first use and after the end, which is what a destructor wants to ask.
    T* IfMade() const { return value_; }

private:
    T* value_ = nullptr;
};

}  // namespace zorb
