/*
 * Instantiates sending, reading and writing for the TLS stream, apart from its handshake.
 */
#include "engine/net/WebSocketSecureStream.h"
#include "engine/net/WebSocketTraffic.h"

namespace zorb {

template void StreamSession<SecureStream>::Send(Bytes data, bool text);
template void StreamSession<SecureStream>::Read();
template void StreamSession<SecureStream>::WriteNext();

}  // namespace zorb
