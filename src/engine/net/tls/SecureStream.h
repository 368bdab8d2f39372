#pragma once

#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/net/WebSocketStream.h"

namespace zorb {

namespace ssl = asio::ssl;

using SecureStream = websocket::stream<ssl::stream<beast::tcp_stream>>;

}  // namespace zorb
