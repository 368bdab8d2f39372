#include "engine/net/IoThread.h"

#include <boost/asio.hpp>
#include <memory>
#include <thread>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace zorb::IoThread {
namespace {

namespace asio = boost::asio;

/// Each run's context, kept for the life of the process: a socket may outlive the run that made it, and still
/// needs it. Held from here, so that none of them counts as lost.
asio::io_context& Kept() {
    static auto& contexts = *new std::vector<std::unique_ptr<asio::io_context>>;
    return *contexts.emplace_back(std::make_unique<asio::io_context>());
}

struct Runner {
    asio::io_context& context = Kept();
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
    std::thread thread{[this] {
        for (;;) {
            try {
                context.run();
                return;
            } catch (const std::exception& failure) {
                Log::Exception(failure);
            }
        }
    }};

    ~Runner() {
        work.reset();
        context.stop();
        thread.join();
    }
};

PerRun<Runner> runner;

}  // namespace

void Prepare() {
    *runner;
}

asio::io_context& Context() {
    Runner* made = runner.IfMade();
    if (!made) throw Error(ErrorKind::InvalidOperation, "the network is not running");
    return made->context;
}

}  // namespace zorb::IoThread
