#pragma once

#include "engine/widgets/text/Text.h"

namespace zorb {

/// The base of the texts that can be revealed one character at a time, as in a dialogue.
class TextMeshBase : public Text {
public:
    static void Describe(Type<TextMeshBase>& type);

    /// The text is laid out whole, but only this many of its glyphs are drawn.
    int MaxVisibleCharacters() const { return maxVisibleCharacters_; }
    void SetMaxVisibleCharacters(int count) { Set(maxVisibleCharacters_, std::max(count, 0)); }

    /// How many glyphs the text has: white space and tags are not counted.
    int CharacterCount() const { return static_cast<int>(Generate(GetText()).size() / 4); }

protected:
    void BuildMesh(VertexBuilder& mesh) override;

private:
    int maxVisibleCharacters_ = std::numeric_limits<int>::max();
};

/// Such a text on a canvas.
class TextMeshLabel : public TextMeshBase {};

}  // namespace zorb
