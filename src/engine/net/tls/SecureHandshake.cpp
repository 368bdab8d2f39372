/*
 * Compiles the web-socket handshake of TLS sessions in its own unit.
 */
#include "engine/net/WebSocketHandshake.h"
#include "engine/net/tls/SecureStream.h"

namespace zorb {

template void StreamSession<SecureStream>::Handshake();

}  // namespace zorb
