/*
 * Compiles the sending, reading and writing of messages for TLS sessions, in one unit.
 */
#include "engine/net/WebSocketTraffic.h"
#include "engine/net/tls/SecureStream.h"

namespace zorb {

template void StreamSession<SecureStream>::Send(Bytes data, bool text);
template void StreamSession<SecureStream>::Read();
template void StreamSession<SecureStream>::WriteNext();

}  // namespace zorb
