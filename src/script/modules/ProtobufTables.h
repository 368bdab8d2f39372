#pragma once

#include "script/LuaStack.h"

namespace google::protobuf {
class Message;
}

namespace zorb {

/// Fills the message from the table at the top of the stack. A failure names the field.
void ReadMessage(LuaStack& stack, google::protobuf::Message& message);

/// Pushes the message as a new table.
void PushMessage(LuaStack& stack, const google::protobuf::Message& message);

}  // namespace zorb
