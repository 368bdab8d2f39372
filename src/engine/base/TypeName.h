#pragma once

#include <string>
#include <typeinfo>

namespace zorb {

/// A linker symbol as C++ spells it; a symbol that is not mangled comes back as it is.
std::string Demangle(const char* symbol);

/// A type's name without its namespaces and enclosing classes.
std::string ShortName(const std::type_info& type);

}  // namespace zorb
