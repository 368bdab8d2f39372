#pragma once

#include "engine/base/Delegate.h"

namespace zorb {

/// Work that ends in a later frame. A task may `co_await` a `Ref` to it.
class AsyncOperation : public Object {
public:
    Action<Ref<AsyncOperation>> completed;

    bool IsDone() const { return done_; }

    /// From 0 to 1.
    virtual float Progress() const { return done_ ? 1 : 0; }

    /// For whoever does the work. Raises `completed` once.
    void Finish() {
        if (!std::exchange(done_, true)) std::exchange(completed, {}).Notify(this);
    }

private:
    bool done_ = false;
};

}  // namespace zorb
