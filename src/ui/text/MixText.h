#pragma once

#include "engine/widgets/text/Text.h"
#include "ui/text/TextTags.h"

namespace zorb {

/// One sprite of the table: the key of `<sprite=key>` and its square in the atlas, in second texture
/// coordinates.
struct SpriteData {
    std::string name;
    std::string key;
    int frames = 0;
    float x = 0, y = 0, size = 0, atlasSize = 0;

    static void Describe(Type<SpriteData>& type);
};

/// The sprite table.
class MixSpritesInfoLoader : public DataAsset {
public:
    std::vector<SpriteData> spriteDataList;

    static void Describe(Type<MixSpritesInfoLoader>& type);
};

/// A text with small pictures in its lines, written `<sprite=key>`, and optionally one larger sign picture
/// above it, which moves the text down by `textureHeight`. Each tag takes three glyphs of room; one whose
/// key the table lacks shows as three braces. Each text has its own table.
class MixText : public Text {
public:
    struct SpriteInfo {
        int index = 0;
        int len = 0;
        float size = 0, atlasSize = 0, x = 0, y = 0;
    };

    Ref<MixSpritesInfoLoader> spriteInfoLoader;
    float textureWidth = 160;  ///< Half the width of the sign.
    float textureHeight = 50;

    static void Describe(Type<MixText>& type);

    const Ref<Texture>& SignTexture() const { return signTexture; }
    /// Another picture reloads the table and rebuilds the mesh.
    void SetSignTexture(const Ref<Texture>& texture);

    void RePopulateMesh();
    void ReadSpritesInfo(bool isForce);

    /// Each sprite tag replaced by "{{{".
    std::string GetRealText() const;

    /// Finds the sprites of the text for the next build, and gives the text with their placeholders.
    std::string MatchSprite(std::string_view text);

    void OnCreated() override { ReadSpritesInfo(false); }

protected:
    void BuildMesh(VertexBuilder& mesh) override;
    std::string MeasuredText() const override { return GetRealText(); }

private:
    Ref<Texture> signTexture;
    std::optional<std::unordered_map<std::string, SpriteInfo>> spriteInfo_Dic;
    std::vector<InlinePicture> spriteMatch_Dic;
};

}  // namespace zorb
