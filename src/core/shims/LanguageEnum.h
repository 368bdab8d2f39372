#pragma once

#include <string_view>

namespace zorb {

/// The language codes.
struct LanguageEnum {
    static constexpr std::string_view EN = "EN";
    static constexpr std::string_view TC = "TC";
    static constexpr std::string_view CN = "CN";
};

}  // namespace zorb
