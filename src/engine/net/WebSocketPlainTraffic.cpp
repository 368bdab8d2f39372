/*
 * Instantiates sending and reading for the plain stream, apart from its handshake.
 */
#include "engine/net/WebSocketTraffic.h"

namespace zorb {

template void StreamSession<PlainStream>::Send(Bytes data, bool text);
template void StreamSession<PlainStream>::Read();
template void StreamSession<PlainStream>::WriteNext();

}  // namespace zorb
