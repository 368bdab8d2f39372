/*
 * Runs queued work on threads made on demand. Run and SetLimit add threads, and each thread
 * repeats Loop: wait for work and a free place under the limit, take the oldest piece, run it
 * unlocked. The queue, the counters and the stop flag are shared under mutex_.
 */
#include "engine/net/WorkerPool.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace zorb {

WorkerPool::WorkerPool(int limit) : limit_(std::max(1, limit)) {}

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        work_.clear();
    }
    ready_.notify_all();
    // Joined without mutex_ held, as Loop needs it to wake and leave; a piece already running is
    // finished first.
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Run(std::function<void()> work) {
    {
        const std::scoped_lock lock(mutex_);
        if (stopping_) return;
        work_.push_back(std::move(work));
        // A new thread only when none waits and the limit leaves room for one more piece.
        if (idle_ == 0 && std::ssize(threads_) < limit_) threads_.emplace_back([this] { Loop(); });
    }
    ready_.notify_one();
}

void WorkerPool::SetLimit(int limit) {
    if (limit < 1) return;
    {
        const std::scoped_lock lock(mutex_);
        limit_ = limit;
        // With 2 threads, 5 pieces waiting and a new limit of 4, two threads are added.
        const auto wanted = std::min<size_t>(work_.size(), static_cast<size_t>(limit_));
        while (threads_.size() < wanted) threads_.emplace_back([this] { Loop(); });
    }
    ready_.notify_all();
}

int WorkerPool::Limit() const {
    const std::scoped_lock lock(mutex_);
    return limit_;
}

size_t WorkerPool::Waiting() const {
    const std::scoped_lock lock(mutex_);
    return work_.size();
}

void WorkerPool::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        ready_.wait(lock, [this] { return stopping_ || (!work_.empty() && running_ < limit_); });
        --idle_;
        if (stopping_) return;
        std::function<void()> work = std::move(work_.front());
        work_.pop_front();
        ++running_;
        lock.unlock();
        Guarded(work);
        // Destroys what the piece captured while unlocked, so that a destructor that calls Run
        // cannot deadlock.
        work = nullptr;
        lock.lock();
        --running_;
        // The piece that ended may have made room for one that waits behind the limit.
        ready_.notify_one();
    }
}

}  // namespace zorb
