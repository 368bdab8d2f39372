/*
 * Instantiates the web-socket handshake for the TLS stream alone.
 */
#include "engine/net/WebSocketHandshake.h"
#include "engine/net/WebSocketSecureStream.h"

namespace zorb {

template void StreamSession<SecureStream>::Handshake();

}  // namespace zorb
