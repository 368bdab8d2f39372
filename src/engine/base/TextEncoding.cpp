/*
 * Each conversion picks its way by the form of the encoding, and the two UTF-16 forms share
 * helpers that differ only in byte order. The UTF-8 and UTF-16 paths rely on the replacing
 * conversions of the string helpers, so broken input yields U+FFFD instead of an error. No byte
 * order mark is written, and one at the start of the input is kept as a character.
 */
#include "engine/base/TextEncoding.h"

#include "engine/base/Strings.h"
#include "engine/base/Type.h"

namespace zorb {
namespace {

Bytes Utf16Bytes(std::string_view text, bool bigEndian) {
    Bytes bytes;
    for (const char16_t unit : ToUtf16(text)) {
        // "A" is the unit 0x0041: 41 00 in little-endian order, 00 41 in big-endian.
        const auto high = static_cast<uint8_t>(unit >> 8), low = static_cast<uint8_t>(unit & 0xFF);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    }
    return bytes;
}

/// A last odd byte has no unit to belong to, and is dropped as broken.
std::string Utf16Text(ByteView bytes, bool bigEndian) {
    std::u16string units;
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const uint8_t first = bytes[at], second = bytes[at + 1];
        units.push_back(static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first));
    }
    // Of 5 bytes the loop reads two units, and the fifth adds one U+FFFD at the end.
    return ToUtf8(units) + (bytes.size() % 2 ? "\uFFFD" : "");
}

}  // namespace

// The encoding is made on the first call, once even when threads race for it, and the static
// reference keeps it alive, so callers may hold on to the result. The other three work alike.
TextEncoding& TextEncoding::UTF8() {
    static const Ref<TextEncoding> encoding = New<TextEncoding>(Form::Utf8);
    return *encoding;
}

TextEncoding& TextEncoding::ASCII() {
    static const Ref<TextEncoding> encoding = New<TextEncoding>(Form::Ascii);
    return *encoding;
}

TextEncoding& TextEncoding::Unicode() {
    static const Ref<TextEncoding> encoding = New<TextEncoding>(Form::Utf16LittleEndian);
    return *encoding;
}

TextEncoding& TextEncoding::BigEndianUnicode() {
    static const Ref<TextEncoding> encoding = New<TextEncoding>(Form::Utf16BigEndian);
    return *encoding;
}

std::string TextEncoding::WebName() const {
    switch (form_) {
        case Form::Utf8: return "utf-8";
        case Form::Ascii: return "us-ascii";
        case Form::Utf16LittleEndian: return "utf-16";
        case Form::Utf16BigEndian: return "utf-16BE";
    }
    return "";
}

Bytes TextEncoding::GetBytes(std::string_view text) const {
    switch (form_) {
        case Form::Utf8: return ToBytes(ToValidUtf8(text));
        case Form::Ascii: {
            Bytes bytes;
            for (const char16_t unit : ToUtf16(text))
                bytes.push_back(unit < 0x80 ? static_cast<uint8_t>(unit) : '?');
            return bytes;
        }
        case Form::Utf16LittleEndian: return Utf16Bytes(text, false);
        case Form::Utf16BigEndian: return Utf16Bytes(text, true);
    }
    return {};
}

std::string TextEncoding::GetString(ByteView bytes) const {
    switch (form_) {
        case Form::Utf8: return ToValidUtf8(AsText(bytes));
        case Form::Ascii: {
            std::string text;
            // Each byte from 0x80 up is replaced on its own: the two bytes of a UTF-8 "é" give two
            // U+FFFD.
            for (const uint8_t byte : bytes)
                text += byte < 0x80 ? std::string(1, static_cast<char>(byte)) : "\uFFFD";
            return text;
        }
        case Form::Utf16LittleEndian: return Utf16Text(bytes, false);
        case Form::Utf16BigEndian: return Utf16Text(bytes, true);
    }
    return "";
}

}  // namespace zorb
