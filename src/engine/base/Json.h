#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace zorb::Json {

/// Lists and records nested deeper than this are refused.
inline constexpr size_t maxDepth = 256;

/// Throws a format error that gives the line and column. Of two equal keys the later one holds.
Value Parse(std::string_view text);

/// The same, but numbers, true and false are kept as texts, spelled as in the source.
Value ParseAsTexts(std::string_view text);

/// On one line without spaces, or indented by that many. Vectors, rotations and colours become lists,
/// enumeration values their names, numbers that are not finite null. An object is an error.
std::string Write(const Value& value, int indent = -1);

}  // namespace zorb::Json
