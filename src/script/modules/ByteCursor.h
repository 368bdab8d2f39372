#pragma once

#include <bit>
#include <string>
#include <string_view>

#include "engine/base/Error.h"

namespace zorb {

/// Reads a script's string from a position that counts from 1, as the scripts' own do.
class ByteCursor {
public:
    ByteCursor(std::string_view data, int position);

    size_t Position() const { return offset_ + 1; }
    std::string_view Rest() const { return data_.substr(offset_); }

    // These throw when the data ends first.
    std::string_view Take(size_t count);
    uint64_t TakeInteger(size_t size, std::endian order);

private:
    std::string_view data_;
    size_t offset_;
};

/// The lowest `size` bytes of the number.
std::string IntegerBytes(uint64_t bits, size_t size, std::endian order);

}  // namespace zorb
