#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zorb {

/// Runs short pieces of blocking work, such as opening the file of a download and starting its transfer, on
/// threads of their own, so that they hold up neither the main thread nor the network thread. At most
/// `Limit()` pieces run at once; threads are made as work waits, up to that number, and are asked to stop
/// and joined when the pool goes. Every member may be called from any thread.
class WorkerPool {
public:
    explicit WorkerPool(int limit);
    ~WorkerPool();

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Queues the work. An exception it throws is logged. Work still queued when the pool goes is dropped.
    void Run(std::function<void()> work);

    /// A limit below 1 leaves it as it is. Lowering it lets the pieces that run finish.
    void SetLimit(int limit);
    int Limit() const;

    /// Pieces queued that have not started yet.
    size_t Waiting() const;

private:
    void Loop();

    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> work_;
    std::vector<std::thread> threads_;
    int limit_;
    int running_ = 0;
    int idle_ = 0;
    bool stopping_ = false;
};

}  // namespace zorb
