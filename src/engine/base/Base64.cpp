#include "engine/base/Base64.h"

#include <openssl/evp.h>

#include <utility>

#include "engine/base/Error.h"

namespace zorb::Base64 {

std::string Encode(ByteView bytes) {
    if (!std::in_range<int>(bytes.size() * 2))
        throw Error(ErrorKind::Argument, "there is too much data for Base64");
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int size = EVP_EncodeBlock(text.data(), bytes.data(), bytes.size());
    return {text.begin(), text.begin() + size};
}

Bytes Decode(std::string_view text) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string compact(text);
    std::erase_if(compact, [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); });
    const size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    if (compact.size() % 4 != 0 || !std::in_range<int>(compact.size()) ||
        compact.find_first_not_of(alphabet) < compact.size() - padding) {
        throw Error(ErrorKind::Format, "the text is not Base64");
    }
    Bytes bytes(compact.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(compact).data(), compact.size());
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace zorb::Base64
