/*
 * Reveals a text gradually by handing only the first quads of its full layout to the mesh.
 */
#include "engine/widgets/text/TextMeshLabel.h"

namespace zorb {

void TextMeshBase::Describe(Type<TextMeshBase>& type) {
    type.Property("maxVisibleCharacters", &TextMeshBase::MaxVisibleCharacters,
                  &TextMeshBase::SetMaxVisibleCharacters);
}

void TextMeshBase::BuildMesh(VertexBuilder& mesh) {
    const auto glyphs = Generate(GetText());
    // Four vertices make a glyph. Multiplying as size_t keeps the default limit, the largest int,
    // from overflowing.
    AddGlyphs(mesh, glyphs.first(std::min(glyphs.size(), size_t{4} * maxVisibleCharacters_)),
              RoundingOffset());
}

}  // namespace zorb
