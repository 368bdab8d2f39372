#pragma once

#include <memory>
#include <string>

#include "engine/net/WebSocketSession.h"

namespace zorb {

// The secure web socket lies in the TLS library (see engine/base/TlsLibrary.h), with the TLS stream and its
// templates. Its sessions work on a thread of the library's own; the session handed back takes its owner's
// calls and passes them there. Events go through the raiser to the main thread.

/// Fills `session`; or says in `problem` why it cannot, as when the certificate authorities cannot be read.
/// `authorities` is a file of them, or empty for the system's.
using SecureSessionMaker = bool (*)(const WebSocketAddress& address,
                                    const std::shared_ptr<WebSocketSession::Listener>& listener,
                                    WebSocketSession::Raiser raise, const std::string& authorities,
                                    std::shared_ptr<WebSocketSession>& session, std::string& problem);

}  // namespace zorb
