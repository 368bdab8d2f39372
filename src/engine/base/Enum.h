#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/TypeName.h"

namespace zorb {

/// The names and numbers of one enumeration.
class EnumInfo {
public:
    struct Entry {
        std::string name;
        int number;
    };

    /// `signature` is the compiler's spelling of a list of values, the first of which is `first`.
    EnumInfo(const std::type_info& type, std::string_view signature, int first);

    const std::string& Name() const { return name_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Contains(int number) const;
    std::optional<int> Find(std::string_view name) const;

    /// The number's name, or its digits when it has none.
    std::string NameOf(int number) const;

private:
    std::string name_;
    std::vector<Entry> entries_;
};

/// A value of an enumeration that is only known at run time.
struct EnumValue {
    const EnumInfo* type;
    int number;

    bool operator==(const EnumValue&) const = default;
};

/// Names are found for the numbers from -8 up to this limit. Specialise it for a wider enumeration.
template <class E>
inline constexpr int enumLimit = 65;

namespace detail {

template <auto... values>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}

template <class E, int first, int... offsets>
const char* SpellRange(std::integer_sequence<int, offsets...>) {
    return Spell<static_cast<E>(first + offsets)...>();
}

}  // namespace detail

/// The description of an `enum class`. The compiler supplies the names, so there is no list to keep.
template <class E>
const EnumInfo& EnumOf() {
    constexpr int first = std::is_signed_v<std::underlying_type_t<E>> ? -8 : 0;
    static const EnumInfo info(
        typeid(E), detail::SpellRange<E, first>(std::make_integer_sequence<int, enumLimit<E> - first>()),
        first);
    return info;
}

template <class E>
concept Enumeration = std::is_enum_v<E>;

template <Enumeration E>
std::string ToString(E value) {
    return EnumOf<E>().NameOf(static_cast<int>(value));
}

}  // namespace zorb
