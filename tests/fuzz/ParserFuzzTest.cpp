#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/json/JsonNode.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/Sound.h"
#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/base/Preferences.h"
#include "engine/base/Zip.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "ui/text/TextTags.h"

namespace zorb {
namespace {

/// Each parser of outside bytes is fed its seeds, every saved input of its corpus folder, and a bounded
/// number of seeded mutations of them. Errors are fine; a crash, a hang or a sanitizer report is not.
/// ZORB_FUZZ_ROUNDS runs longer; ZORB_FUZZ_LAST names a file that always holds the input being parsed,
/// so that one which brings the program down can be kept in the corpus.
class ParserFuzzTest : public EngineTest {
public:
    using Parser = std::function<void(const Bytes&)>;

    void Fuzz(const std::string& corpus, std::vector<Bytes> seeds, const Parser& parse) {
        const std::filesystem::path folder = std::filesystem::path(ZORB_FUZZ_CORPUS) / corpus;
        if (std::filesystem::is_directory(folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                seeds.push_back(File::ReadAllBytes(entry.path().string()));
        }
        for (const Bytes& seed : seeds) Feed(seed, parse);
        const char* rounds = std::getenv("ZORB_FUZZ_ROUNDS");
        const int count = rounds ? std::atoi(rounds) : 2000;
        std::mt19937 random(11);
        for (int round = 0; round < count; ++round) {
            Bytes input = seeds[random() % seeds.size()];
            const int edits = 1 + static_cast<int>(random() % 8);
            for (int edit = 0; edit < edits; ++edit) Mutate(input, seeds[random() % seeds.size()], random);
            Feed(input, parse);
        }
        log.TakeErrors();
    }

private:
    static void Mutate(Bytes& input, const Bytes& other, std::mt19937& random) {
        static constexpr uint8_t interesting[] = {0, 1, 0x7f, 0x80, 0xff, '{', '[', '"', '<', '>', '\\'};
        const auto at = [&](size_t size) { return size ? random() % size : 0; };
        switch (random() % 7) {
            case 0:
                if (!input.empty()) input[at(input.size())] ^= static_cast<uint8_t>(1u << (random() % 8));
                break;
            case 1:
                if (!input.empty()) input[at(input.size())] = interesting[random() % std::size(interesting)];
                break;
            case 2:
                input.insert(input.begin() + static_cast<long>(at(input.size() + 1)),
                             static_cast<uint8_t>(random()));
                break;
            case 3:
                if (!input.empty()) {
                    const size_t from = at(input.size());
                    const size_t length = std::min<size_t>(input.size() - from, 1 + random() % 16);
                    input.erase(input.begin() + static_cast<long>(from),
                                input.begin() + static_cast<long>(from + length));
                }
                break;
            case 4: input.resize(at(input.size() + 1)); break;
            case 5:
                // Four bytes of a little-endian size or count, as archives and sounds hold them.
                if (input.size() >= 4) {
                    const size_t from = at(input.size() - 3);
                    const uint32_t value = random() % 2 ? 0xffffffffu : random();
                    for (int i = 0; i < 4; ++i) input[from + i] = static_cast<uint8_t>(value >> (8 * i));
                }
                break;
            default:
                if (!other.empty()) {
                    const size_t from = at(other.size());
                    const size_t length = std::min<size_t>(other.size() - from, 1 + random() % 64);
                    input.insert(input.begin() + static_cast<long>(at(input.size() + 1)),
                                 other.begin() + static_cast<long>(from),
                                 other.begin() + static_cast<long>(from + length));
                }
        }
    }

    static void Feed(const Bytes& input, const Parser& parse) {
        if (const char* last = std::getenv("ZORB_FUZZ_LAST")) File::WriteAllBytes(last, input);
        try {
            parse(input);
        } catch (const Error&) {
            // A clear error is what bad bytes should give.
        }
    }
};

Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}
std::string TextOf(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST_F(ParserFuzzTest, Json) {
    Fuzz("json",
         {BytesOf(R"({"a": [1, 2.5e3, -0, true, null, "\u00e9\ud83d\ude00"], "b": {"c": "d"}})"),
          BytesOf(R"([[[[[[{"deep": [[[]]]}]]]]]])"), BytesOf(R"({"version": "1.0.3", "files": {}})")},
         [](const Bytes& input) {
             const std::string text = TextOf(input);
             Json::Write(Json::Parse(text));
             Json::ParseAsTexts(text);
             if (const auto node = JsonNode::Parse(text)) node->GetText();
         });
}

TEST_F(ParserFuzzTest, ArchivesAndBundles) {
    TemporaryFolder folder;
    folder.Write("game/Lua/Main.lua", "print('hello')");
    folder.Write("game/Resources/Oak.scene", R"({"objects": [{"name": "Oak"}]})");
    {
        ZipWriter writer(folder / "game.zip");
        writer.AddFile("Lua/Main.lua", folder / "game/Lua/Main.lua");
        writer.AddFile("Resources/Oak.scene", folder / "game/Resources/Oak.scene");
        writer.AddFolder("Empty/");
        writer.Commit();
    }
    Fuzz("archive", {File::ReadAllBytes(folder / "game.zip")}, [](const Bytes& input) {
        try {
            ZipReader reader{Bytes(input)};
            for (size_t index = 0; index < reader.Entries().size(); ++index) {
                if (!reader.Entries()[index].IsFolder()) reader.Read(index);
            }
        } catch (const Error&) {
        }
        if (const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(Bytes(input))) bundle->Unload(true);
    });
}

TEST_F(ParserFuzzTest, Sounds) {
    Sound sound(64, 2, 8000);
    for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = static_cast<float>(i % 7) / 7 - 0.5f;
    Fuzz("wav", {sound.EncodeWav()}, [](const Bytes& input) { Sound::DecodeWav(input).EncodeWav(); });
}

TEST_F(ParserFuzzTest, TextMarkup) {
    Fuzz("markup",
         {BytesOf("<color=#ff0000>red</color> <b>bold <i>both</i></b> <size=40>big</size>"),
          BytesOf("[url=https://example.org]link[/url] [u]under[/u] #12 [sprite=star] 中文"),
          BytesOf("<quad name=a size=20 width=1/><material=2>x</material>")},
         [](const Bytes& input) {
             const std::string text = TextOf(input);
             const std::string stripped = TextTags::Strip(text);
             TextTags::Strip(text, false);
             TextTags::GlyphCount(text);
             TextTags::ReplaceWithInner(text, TextTags::LinkPattern());
             TextTags::ScanRegions(stripped, TextTags::UnderlinePattern());
         });
}

TEST_F(ParserFuzzTest, Preferences) {
    TemporaryFolder folder;
    const std::string path = folder / "prefs";
    Preferences::Open(path);
    Preferences::SetInt("level", 12);
    Preferences::SetFloat("volume", 0.5f);
    Preferences::SetString("name", "玩家 \"one\"\n");
    Preferences::Save();
    Fuzz("preferences", {File::ReadAllBytes(path)}, [&](const Bytes& input) {
        File::WriteAllBytes(path, input);
        Preferences::Open(path);
        Preferences::GetString("name");
        Preferences::SetInt("level", 13);
        Preferences::Save();
        File::Delete(path + ".damaged");
    });
}

}  // namespace
}  // namespace zorb
