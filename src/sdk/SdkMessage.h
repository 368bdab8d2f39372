#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

/// Reading the JSON answers of the phone's SDKs by field name.
namespace zorb::SDK {

/// The answer as a record. Throws a format error for text that is not a JSON object.
Value ParseMessage(std::string_view data);

// A key that is absent, or null, reads as 0 or the empty text. One of another type is a format error that
// names the key: a peer that sends a number as a text has sent something else.
int IntField(const Value& message, std::string_view key);
std::string TextField(const Value& message, std::string_view key);

}  // namespace zorb::SDK
