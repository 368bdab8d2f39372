#include "engine/base/Enum.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Strings.h"

namespace zorb {

EnumInfo::EnumInfo(const std::type_info& type, std::string_view signature, int first)
    : name_(ShortName(type)) {
    // The list reads "= {(Mode)-1, Mode::Off, Mode::On, (Mode)2}]": a cast stands for an unnamed number.
    const size_t start = signature.find("= {") + 3;
    int number = first;
    for (const std::string& item : Split(signature.substr(start, signature.rfind('}') - start), ",")) {
        const std::string name = item.substr(item.find_last_of(":) ") + 1);
        // Names may be spelled in any script: a byte of a multi-byte UTF-8 letter starts a name too.
        const auto lead = static_cast<unsigned char>(name.front());
        if (std::isalpha(lead) || lead == '_' || lead >= 0x80) entries_.push_back({name, number});
        ++number;
    }
}

bool EnumInfo::Contains(int number) const {
    return std::ranges::find(entries_, number, &Entry::number) != entries_.end();
}

std::optional<int> EnumInfo::Find(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    return entry == entries_.end() ? std::nullopt : std::optional(entry->number);
}

std::string EnumInfo::NameOf(int number) const {
    const auto entry = std::ranges::find(entries_, number, &Entry::number);
    return entry == entries_.end() ? std::to_string(number) : entry->name;
}

}  // namespace zorb
