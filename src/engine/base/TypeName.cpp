/*
 * Turns compiler type symbols into readable names, which TypeInfo uses as class names.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zorb {

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    // A null result means the symbol could not be demangled. The string is copied before the
    // buffer is freed.
    return name ? name.get() : symbol;
}

std::string ShortName(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    // Searching back from the first "<" ignores scopes in template arguments:
    // "zorb::Ref<zorb::Object>" gives "Ref<zorb::Object>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace zorb
