#pragma once

#include <deque>

#include "engine/base/Bytes.h"

namespace zorb {

/// The codes that a socket's `onConnected` receives, for both kinds of socket.
enum class SocketEventType { ConnectSuccess = 0, ConnectFailed = 1, ConnectException = 2, ConnectClose = 3 };

/// What a socket has received and the scripts have not read yet, oldest first. Taking it all hands out one
/// chunk as it is, several run together, and the same empty array when there is nothing, so that polling an
/// idle socket allocates nothing. Not locked: the socket guards it when threads share it.
class ReceivedChunks {
public:
    void Push(Bytes chunk) { chunks_.push_back(std::move(chunk)); }
    void Clear() { chunks_.clear(); }

    /// Valid until the next call. `merged` tells whether several chunks were run together.
    const Bytes& TakeAll(bool& merged);

private:
    std::deque<Bytes> chunks_;
    const Bytes empty_;
    Bytes handedOut_;
};

}  // namespace zorb
