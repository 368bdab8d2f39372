/*
 * Draws a text whose sprite tags become atlas pictures, with an optional sign above it. The
 * loader's list is read into a map by key, once, or again when a reload is forced. A build swaps
 * the tags for placeholders, notes at which glyph each known picture goes, generates the glyphs,
 * and then lays sign and text into the mesh. The noted pictures are shared state: MatchSprite has
 * to run on the same text before the mesh is filled.
 */
#include "ui/text/MixText.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "ui/text/GlyphWalk.h"

namespace zorb {
namespace {

// Must equal the number of braces that GetRealText and MatchSprite put in for a tag, or the
// pictures' glyph indexes no longer fit the generated text.
constexpr int placeholderLength = 3;
const ShaderId signTextureId("_SignTex");

}  // namespace

void SpriteData::Describe(Type<SpriteData>& type) {
    type.Field("name", &SpriteData::name)
        .Field("key", &SpriteData::key)
        .Field("frames", &SpriteData::frames)
        .Field("x", &SpriteData::x)
        .Field("y", &SpriteData::y)
        .Field("size", &SpriteData::size)
        .Field("atlasSize", &SpriteData::atlasSize);
}

void MixSpritesInfoLoader::Describe(Type<MixSpritesInfoLoader>& type) {
    type.Field("spriteDataList", &MixSpritesInfoLoader::spriteDataList);
}

void MixText::Describe(Type<MixText>& type) {
    type.Field("spriteInfoLoader", &MixText::spriteInfoLoader)
        .Property("signTexture", &MixText::SignTexture, &MixText::SetSignTexture)
        .Field("textureWidth", &MixText::textureWidth)
        .Field("textureHeight", &MixText::textureHeight);
}

void MixText::SetSignTexture(const Ref<Texture>& texture) {
    if (texture == signTexture) return;
    signTexture = texture;
    RePopulateMesh();
}

void MixText::RePopulateMesh() {
    ReadSpritesInfo(true);
    SetVerticesDirty();
}

void MixText::ReadSpritesInfo(bool isForce) {
    // Without a loader, even a forced call keeps the table that is there.
    if ((spriteInfo_Dic && !isForce) || !spriteInfoLoader) return;
    // The old table goes first, so its keys do not count as repeats.
    auto& table = spriteInfo_Dic.emplace();
    for (const SpriteData& data : spriteInfoLoader->spriteDataList) {
        if (!table.try_emplace(data.key, SpriteInfo{0, 0, data.size, data.atlasSize, data.x, data.y})
                 .second) {
            Log::Error("MixText: the sprite table repeats the key {}; the entries from there on are left out",
                       data.key);
            return;
        }
    }
}

// Uses the same placeholder as MatchSprite, so that the measured text has the glyphs of the drawn
// one, but leaves the noted pictures alone.
std::string MixText::GetRealText() const {
    return TextTags::ReplaceMatches(ToValidUtf8(GetText()), TextTags::SpritePattern(),
                                    [](auto) { return "{{{"; });
}

std::string MixText::MatchSprite(std::string_view text) {
    spriteMatch_Dic.clear();
    if (SupportRichText()) {
        const auto lookup = [this](std::string_view key) -> std::optional<InlinePicture> {
            if (!spriteInfo_Dic) return std::nullopt;
            const auto found = spriteInfo_Dic->find(std::string(key));
            if (found == spriteInfo_Dic->end()) return std::nullopt;
            const SpriteInfo& info = found->second;
            // Size 0.25 with atlasSize 2 gives 0.0625 / 2 = 0.03125. An atlasSize of 0 gives no
            // inset instead of a division by zero.
            const float inset = info.atlasSize > 0 ? info.size * info.size / info.atlasSize : 0;
            return InlinePicture{.x = info.x, .y = info.y, .size = info.size, .inset = inset};
        };
        // Positions are counted in the stripped text, while the returned text keeps its other tags
        // for the generator. In "ab<sprite=k>c" the picture gets glyph 2 and the result is
        // "ab{{{c".
        spriteMatch_Dic = TextTags::FindPictures(TextTags::Strip(text), TextTags::SpritePattern(), lookup,
                                                 placeholderLength, true);
    }
    return TextTags::ReplaceMatches(text, TextTags::SpritePattern(), [](auto) { return "{{{"; });
}

void MixText::BuildMesh(VertexBuilder& mesh) {
    ReadSpritesInfo(false);
    const std::span<const WidgetVertex> glyphs = Generate(MatchSprite(ToValidUtf8(GetText())));
    const Vector2 offset = RoundingOffset();
    const float unitsPerPixel = 1 / PixelsPerUnit();

    float drop = 0;
    // The sign hangs from the first glyph's top, so an empty text has none.
    if (signTexture && glyphs.size() >= 4) {
        drop = textureHeight;
        const Rect& rect = GetRectTransform().GetRect();
        // With top 20 and textureHeight 50 the sign reaches from 20 down to -30, and the text
        // moves down by the same 50.
        const float centre = rect.x + 0.5f * rect.width, top = glyphs[0].position.y * unitsPerPixel;
        const Color32 white(255, 255, 255);
        mesh.AddQuad(std::array{
            WidgetVertex{{centre - textureWidth, top, 0}, white, {}, {0, -1}},
            WidgetVertex{{centre + textureWidth, top, 0}, white, {}, {-1, -1}},
            WidgetVertex{{centre + textureWidth, top - textureHeight, 0}, white, {}, {-1, 0}},
            WidgetVertex{{centre - textureWidth, top - textureHeight, 0}, white, {}, {0, 0}},
        });
        if (const Ref<Material> material = GetMaterial()) material->SetTexture(signTextureId, signTexture);
    }
    const GlyphWalk::Placement placement{unitsPerPixel, offset - Vector2(0, drop)};
    if (offset != Vector2(0)) {
        GlyphWalk::CopyGlyphs(mesh, glyphs, placement);
    } else {
        GlyphWalk::LayPictures(mesh, glyphs, spriteMatch_Dic, placeholderLength, placement);
    }
}

}  // namespace zorb
