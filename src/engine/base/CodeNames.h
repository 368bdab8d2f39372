#pragma once

#include <string>

namespace zorb {

/// The mangled name of the function whose code holds the address, or empty when no symbol table of its file
/// tells. Reads the file's table on the first question about it, from any thread.
std::string CodeNameAt(const void* address);

}  // namespace zorb
