#pragma once

#include <string>

#include "engine/base/Bytes.h"

/// The standard alphabet, with "=" padding.
namespace zorb::Base64 {

std::string Encode(ByteView bytes);

/// White space is skipped; anything else that is not Base64 is an error.
Bytes Decode(std::string_view text);

}  // namespace zorb::Base64
