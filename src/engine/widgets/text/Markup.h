#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

/// The tags of rich text: <b>, <i>, <color=...> and <size=...>, each with its closing tag. A tag counts
/// whether or not it has a partner; anything else in angle brackets is ordinary text.
namespace zorb::Markup {

struct Tag {
    enum class Kind { Bold, Italic, Color, Size };

    Kind kind;
    bool closes;
    std::string_view value;
    size_t length;  ///< In bytes, brackets included.
};

/// The tag that the text begins with. Takes constant time.
std::optional<Tag> ReadTag(std::string_view text);

/// "#rgb", "#rrggbb", either with alpha, or a common colour name.
std::optional<Color32> ParseColor(std::string_view text);

/// The characters that take room but get no vertices.
constexpr bool IsWhiteSpace(char32_t character) {
    return character == ' ' || character == '\n' || character == '\t' || character == '\r';
}

/// Without tags and white space, and as valid UTF-8: each character that is left is one quad of the mesh.
std::string Strip(std::string_view text);

}  // namespace zorb::Markup
