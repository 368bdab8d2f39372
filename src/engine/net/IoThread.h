#pragma once

#include <functional>

namespace boost::asio {
class io_context;
}

/// The thread of this run on which sockets complete their work. Only the net folder sees it.
namespace zorb::IoThread {

/// Starts it, if need be; main thread. It is stopped and joined at the end of the run.
void Prepare();

/// Valid once prepared, on any thread, until the run ends.
boost::asio::io_context& Context();

/// Runs the work on the context's thread; any thread. For units that would rather not include the library.
void Post(boost::asio::io_context& context, std::function<void()> work);

}  // namespace zorb::IoThread
