/*
 * Walks a string's bytes by an offset that stays within them, and converts between byte runs and
 * integers in either byte order.
 */
#include "script/modules/ByteCursor.h"

#include <algorithm>

namespace zorb {

ByteCursor::ByteCursor(std::string_view data, int position) : data_(data), offset_(position - size_t{1}) {
    // One past the end is allowed: 4 bytes take positions 1 to 5, and at 5 `Rest` is empty.
    if (position < 1 || offset_ > data.size()) {
        throw Error(ErrorKind::OutOfRange, "position {} is outside the {} bytes of data", position,
                    data.size());
    }
}

std::string_view ByteCursor::Take(size_t count) {
    if (count > Rest().size()) throw Error(ErrorKind::Format, "the data is too short");
    offset_ += count;
    return data_.substr(offset_ - count, count);
}

uint64_t ByteCursor::TakeInteger(size_t size, std::endian order) {
    const std::string_view bytes = Take(size);
    uint64_t bits = 0;
    for (size_t i = 0; i < size; ++i) {
        // The most significant byte goes in first, so the bytes 01 02 give 0x0102 as big-endian
        // and 0x0201 as little-endian.
        bits = bits << 8 | static_cast<uint8_t>(bytes[order == std::endian::big ? i : size - 1 - i]);
    }
    return bits;
}

std::string IntegerBytes(uint64_t bits, size_t size, std::endian order) {
    std::string bytes;
    for (; bytes.size() < size; bits >>= 8) bytes += static_cast<char>(bits);
    if (order == std::endian::big) std::ranges::reverse(bytes);
    return bytes;
}

}  // namespace zorb
