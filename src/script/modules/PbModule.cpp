/*
 * Gives scripts the number encodings of the Protocol Buffers wire format. The varint and
 * fixed-width encoders return bytes, and their decoders return the value with the position after
 * it, from which the next decode can go on; zigzag maps numbers to numbers, for use with varints.
 */
#include "script/State.h"
#include "script/modules/ByteCursor.h"
#include "script/modules/NativeModules.h"

namespace zorb {
namespace {

std::string EncodeVarint(uint64_t number) {
    std::string bytes;
    // The cast keeps the low 7 bits and the flag for more to come: 300 becomes AC 02.
    for (; number >= 0x80; number >>= 7) bytes += static_cast<char>(number | 0x80);
    return bytes + static_cast<char>(number);
}

std::pair<uint64_t, size_t> DecodeVarint(ByteView bytes, int position) {
    ByteCursor data(AsText(bytes), position);
    uint64_t number = 0;
    // The shifts run from 0 to 63, which makes 10 bytes; of the tenth only the lowest bit still
    // fits.
    for (int shift = 0; shift < 64; shift += 7) {
        const auto byte = static_cast<uint8_t>(data.Take(1).front());
        number |= uint64_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) return {number, data.Position()};
    }
    throw Error(ErrorKind::Format, "a varint has at most 10 bytes");
}

uint64_t EncodeZigzag(int64_t number) {
    // The right shift gives all ones for a negative number and 0 otherwise, so 0, -1, 1, -2 become
    // 0, 1, 2, 3.
    return static_cast<uint64_t>(number) << 1 ^ static_cast<uint64_t>(number >> 63);
}

int64_t DecodeZigzag(uint64_t bits) {
    return static_cast<int64_t>(bits >> 1 ^ -(bits & 1));
}

// The unsigned type of the same width, through which a float passes with its bit pattern
// unchanged.
template <class T>
using BitsOf = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;

template <class T>
std::string EncodeFixed(T number) {
    return IntegerBytes(std::bit_cast<BitsOf<T>>(number), sizeof(T), std::endian::little);
}

template <class T>
std::pair<T, size_t> DecodeFixed(ByteView bytes, int position) {
    ByteCursor data(AsText(bytes), position);
    const auto bits = static_cast<BitsOf<T>>(data.TakeInteger(sizeof(T), std::endian::little));
    return {std::bit_cast<T>(bits), data.Position()};
}

}  // namespace

void OpenPb(State& state) {
    state.RequirableModule("pb")
        .Method<&EncodeVarint>("encode_varint")
        .Method<&DecodeVarint>("decode_varint", {1})
        .Method<&EncodeZigzag>("encode_zigzag")
        .Method<&DecodeZigzag>("decode_zigzag")
        .Method<&EncodeFixed<uint32_t>>("encode_fixed32")
        .Method<&DecodeFixed<uint32_t>>("decode_fixed32", {1})
        .Method<&EncodeFixed<int32_t>>("encode_sfixed32")
        .Method<&DecodeFixed<int32_t>>("decode_sfixed32", {1})
        .Method<&EncodeFixed<int64_t>>("encode_fixed64")
        .Method<&DecodeFixed<int64_t>>("decode_fixed64", {1})
        .Method<&EncodeFixed<float>>("encode_float")
        .Method<&DecodeFixed<float>>("decode_float", {1})
        .Method<&EncodeFixed<double>>("encode_double")
        .Method<&DecodeFixed<double>>("decode_double", {1});
}

}  // namespace zorb
