#pragma once

namespace boost::asio {
class io_context;
}

/// The thread of this run on which sockets complete their work. Only the net folder sees it.
namespace zorb::IoThread {

/// Starts it, if need be; main thread. It is stopped and joined at the end of the run.
void Prepare();

/// Valid once prepared, on any thread, until the run ends.
boost::asio::io_context& Context();

}  // namespace zorb::IoThread
