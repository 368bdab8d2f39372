/*
 * Turns bytes into Base64 text and back, passing three bytes as four letters through a 24-bit
 * group. The decoding table is built from the encoding alphabet at compile time, so the two agree.
 * Decoding checks the whole text first, and its loop then needs no error handling.
 */
#include "engine/base/Base64.h"

#include <array>
#include <utility>

#include "engine/base/Error.h"

namespace zorb::Base64 {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Each letter's six bits, or -1 for what is not a letter of the alphabet.
constexpr std::array<int8_t, 256> values = [] {
    std::array<int8_t, 256> table{};
    table.fill(-1);
    for (size_t index = 0; index < alphabet.size(); ++index)
        table[static_cast<uint8_t>(alphabet[index])] = static_cast<int8_t>(index);
    return table;
}();

}  // namespace

std::string Encode(ByteView bytes) {
    if (!std::in_range<int>(bytes.size() * 2))
        throw Error(ErrorKind::Argument, "there is too much data for Base64");
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 letters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t left = bytes.size() - at;
        // Missing bytes count as zero. The single byte 0x4D gives the group 0x4D0000, written as
        // "TQ==".
        const uint32_t group =
            bytes[at] << 16 | (left > 1 ? bytes[at + 1] << 8 : 0) | (left > 2 ? bytes[at + 2] : 0);
        text += alphabet[group >> 18];
        text += alphabet[group >> 12 & 63];
        text += left > 1 ? alphabet[group >> 6 & 63] : '=';
        text += left > 2 ? alphabet[group & 63] : '=';
    }
    return text;
}

Bytes Decode(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); });
    const size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    // The first character outside the alphabet may only be where the padding starts. "TQ==" has it
    // at 2 and passes, while "T===" has it at 1 and fails; without padding the search gives npos,
    // which also passes.
    if (compact.size() % 4 != 0 || !std::in_range<int>(compact.size()) ||
        compact.find_first_not_of(alphabet) < compact.size() - padding) {
        throw Error(ErrorKind::Format, "the text is not Base64");
    }
    Bytes bytes;
    bytes.reserve(compact.size() / 4 * 3);
    for (size_t at = 0; at < compact.size(); at += 4) {
        uint32_t group = 0;
        for (size_t index = 0; index < 4; ++index) {
            const int value = values[static_cast<uint8_t>(compact[at + index])];
            group = group << 6 | (value < 0 ? 0 : value);
        }
        bytes.push_back(group >> 16);
        bytes.push_back(group >> 8 & 255);
        bytes.push_back(group & 255);
    }
    // Padding was decoded as zero bits, and the bytes it made are cut off here: "TQ==" gives three
    // bytes and keeps one.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace zorb::Base64
