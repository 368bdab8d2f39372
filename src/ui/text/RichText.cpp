/*
 * Finds the link regions in the stripped text, adds the glyphs of the text without link tags, and
 * underlines last, because the boxes are measured from glyphs already in the mesh.
 */
#include "ui/text/RichText.h"

#include "engine/base/Strings.h"

namespace zorb {

std::string RichText::GetRealText() const {
    return TextTags::ReplaceWithInner(ToValidUtf8(GetText()), TextTags::LinkPattern());
}

void RichText::BuildMesh(VertexBuilder& mesh) {
    const std::string text = ToValidUtf8(GetText());
    mHrefInfos = TextTags::ScanRegions(TextTags::Strip(text, SupportRichText()), TextTags::LinkPattern());
    AddGlyphs(mesh, Generate(GetRealText()), RoundingOffset());
    Underline(mesh, mHrefInfos);
}

}  // namespace zorb
