#pragma once

#include <unordered_map>

#include "ui/text/LinkText.h"

namespace zorb {

/// One emoji of the table: its code with the braces, such as "{abc}", and its square in the atlas, in the
/// second texture coordinates that the text's material reads.
struct EmojiData {
    std::string name;
    std::string key;
    int frames = 0;
    float x = 0, y = 0, size = 0;

    static void Describe(Type<EmojiData>& type);
};

/// The emoji table.
class EmojiInfoLoader : public DataAsset {
public:
    std::vector<EmojiData> emojiInfoList;

    static void Describe(Type<EmojiInfoLoader>& type);
};

/// A chat line: rich text with emoji codes such as "{abc}" drawn as pictures from an atlas, links
/// (`<url=name>text</url>`) that report their name when clicked, and underlines (`<u>text</u>`). Codes that
/// the table lacks stay as typed. The first text that draws with a table decides the table for the run.
class EmojiText : public LinkText {
public:
    struct EmojiInfo {
        float x = 0, y = 0, size = 0;
        int len = 0;  ///< Mesh glyphs that its placeholder takes.
    };

    Ref<EmojiInfoLoader> emojiInfoLoader;
    bool underLine = true;  ///< Kept for the scripts; the drawing does not read it.
    int faceAtlasSize = 512;

    static void Describe(Type<EmojiText>& type);

    /// The code itself when the table lacks it, else the placeholder "111".
    static std::string ReplaceStr(std::string_view match);
    /// For a known code "<size=35>code</size>", else the code.
    static std::string ReplaceEmojiSizeStr(std::string_view match);

    /// Without link and underline tags. `isRepaire` cuts a known code at the very end to its first character;
    /// `replaceEmoji` puts the placeholder in place of each known code.
    std::string GetRealText(bool isRepaire, bool replaceEmoji) const;

    const std::vector<TextRegion>& Underlines() const { return mUnderLineInfos; }

protected:
    void BuildMesh(VertexBuilder& mesh) override;
    std::string MeasuredText() const override { return GetRealText(true, true); }

private:
    static const EmojiInfo* Find(std::string_view code);
    void LoadTable() const;

    std::vector<TextRegion> mUnderLineInfos;
    std::vector<InlinePicture> mEmojiDic;
};

}  // namespace zorb
