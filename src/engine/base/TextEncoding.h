#pragma once

#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Object.h"

namespace zorb {

/// Turns texts into bytes and back in one character encoding. Texts are UTF-8 inside the engine, so the UTF-8
/// encoding only checks them; bytes that are not valid in an encoding become U+FFFD. Any thread.
class TextEncoding final : public Object {
public:
    enum class Form { Utf8, Ascii, Utf16LittleEndian, Utf16BigEndian };

    static TextEncoding& UTF8();
    static TextEncoding& ASCII();
    static TextEncoding& Unicode();  ///< UTF-16, little-endian.
    static TextEncoding& BigEndianUnicode();

    explicit TextEncoding(Form form) : form_(form) {}

    /// "utf-8", "us-ascii", "utf-16", "utf-16BE".
    std::string WebName() const;

    /// Characters outside ASCII become "?" in ASCII.
    Bytes GetBytes(std::string_view text) const;
    std::string GetString(ByteView bytes) const;
    int GetByteCount(std::string_view text) const { return static_cast<int>(GetBytes(text).size()); }

private:
    Form form_;
};

}  // namespace zorb
