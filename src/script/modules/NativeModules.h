#pragma once

namespace zorb {

class State;

// The native script modules; docs/script-modules.md describes our own three.

// Each of these four makes a global, which `require` gives as well.
void OpenPb(State& state);
void OpenStruct(State& state);
void OpenLpeg(State& state);
void OpenProtobuf(State& state);

/// "cjson" and "cjson.safe", for `require`.
void OpenCjson(State& state);

/// Lets `require` open "socket.core" and "mime.core".
void PreloadSockets(State& state);

}  // namespace zorb
