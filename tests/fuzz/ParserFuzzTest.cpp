/*
 * Runs the parsers of JSON, archives, sounds, scenes, markup, preferences, SDK messages, clip
 * parameters and models on damaged input. Each test sets up what its parser needs, builds valid
 * seeds and passes them to Fuzz with a callback that does the parsing. Fuzz sends the seeds
 * through Feed unchanged, then sends copies that Mutate has damaged. Feed swallows Error, so a
 * callback catches it itself only where a later call must still run on the same input. Callbacks
 * run before Fuzz returns, so they may capture a test's locals by reference.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/Program.h"
#include "core/json/JsonNode.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ModelInstance.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/SceneReader.h"
#include "engine/audio/Sound.h"
#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/base/Preferences.h"
#include "engine/base/Zip.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "sdk/QuomaAssistSdkCallback.h"
#include "sdk/QuomaSdkCallback.h"
#include "story/StoryTypes.h"
#include "story/game/StoryActionClip.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "support/TemporaryFolder.h"
#include "ui/text/TextTags.h"

namespace zorb {
namespace {

/// Each parser of outside bytes is fed its seeds, every saved input of its corpus folder, and a bounded
/// number of seeded mutations of them. Errors are fine; a crash, a hang or a sanitizer report is not.
/// The corpus folders keep the smallest inputs that reached new code under coverage-guided fuzzing of the
/// same calls, and any input that once brought a parser down.
/// ZORB_FUZZ_ROUNDS runs longer; ZORB_FUZZ_LAST names a file that always holds the input being parsed,
/// so that one which brings the program down can be kept in the corpus.
class ParserFuzzTest : public EngineTest {
public:
    using Parser = std::function<void(const Bytes&)>;

    // The seeds come by value because the corpus files are appended to them. At least one seed is
    // required: the picks below take a remainder by seeds.size(), which must not be zero.
    void Fuzz(const std::string& corpus, std::vector<Bytes> seeds, const Parser& parse) {
        const std::filesystem::path folder = std::filesystem::path(ZORB_FUZZ_CORPUS) / corpus;
        if (std::filesystem::is_directory(folder)) {
            // The iteration order of a directory is unspecified, so the same random picks can land
            // on different corpus files on another file system.
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                seeds.push_back(File::ReadAllBytes(entry.path().string()));
        }
        // The unchanged seeds go first, so a saved input that once failed is tried again even when
        // no mutation rounds are asked for.
        for (const Bytes& seed : seeds) Feed(seed, parse);
        const char* rounds = std::getenv("ZORB_FUZZ_ROUNDS");
        // atoi gives 0 for text that is not a number, and then just the unchanged seeds are run.
        const int count = rounds ? std::atoi(rounds) : 2000;
        // The fixed start value makes the draws the same on each run, so a failure comes back as
        // long as the seeds and their order are the same. Adding or removing a draw anywhere in
        // Mutate changes the inputs that follow it.
        std::mt19937 random(11);
        for (int round = 0; round < count; ++round) {
            // A copy, so the edits of one round do not build up in the seed for later rounds.
            Bytes input = seeds[random() % seeds.size()];
            // One to eight edits, each applied to the result of the one before.
            const int edits = 1 + static_cast<int>(random() % 8);
            // The second argument is a donor for the splice in Mutate. It is drawn for each edit,
            // whichever kind of edit follows, and may be the same seed as the input.
            for (int edit = 0; edit < edits; ++edit) Mutate(input, seeds[random() % seeds.size()], random);
            Feed(input, parse);
        }
        log.TakeErrors();
    }

private:
    // Makes one of seven random edits in place. Flips and overwrites keep the size, inserts and
    // splices add bytes, and erasing or cutting removes them. An empty input is left alone by the
    // edits that need a byte to work on, but an insert or a splice can make it grow again.
    static void Mutate(Bytes& input, const Bytes& other, std::mt19937& random) {
        // Limits of signed and unsigned bytes, and the delimiters of JSON and markup, which random
        // bytes would seldom hit in a useful place.
        static constexpr uint8_t interesting[] = {0, 1, 0x7f, 0x80, 0xff, '{', '[', '"', '<', '>', '\\'};
        // Avoids a remainder by zero. The 0 it returns for an empty buffer is still no valid
        // index, so the cases that index check for emptiness first.
        const auto at = [&](size_t size) { return size ? random() % size : 0; };
        switch (random() % 7) {
            case 0:
                // Flips a single bit, so the byte stays close to what it was: '{' (0x7b) with bit
                // 1 flipped becomes 'y' (0x79).
                if (!input.empty()) input[at(input.size())] ^= static_cast<uint8_t>(1u << (random() % 8));
                break;
            case 1:
                if (!input.empty()) input[at(input.size())] = interesting[random() % std::size(interesting)];
                break;
            case 2:
                // Size plus one makes the end a possible position, so a byte can be appended and
                // an empty input can be filled.
                input.insert(input.begin() + static_cast<long>(at(input.size() + 1)),
                             static_cast<uint8_t>(random()));
                break;
            case 3:
                if (!input.empty()) {
                    const size_t from = at(input.size());
                    // Cut to what is left after the start: in a 10-byte input, a start of 8 and a
                    // drawn length of 12 erase 2 bytes.
                    const size_t length = std::min<size_t>(input.size() - from, 1 + random() % 16);
                    input.erase(input.begin() + static_cast<long>(from),
                                input.begin() + static_cast<long>(from + length));
                }
                break;
            // The new size lies between 0 and the present one, so this truncates and never pads.
            case 4: input.resize(at(input.size() + 1)); break;
            case 5:
                // Four bytes of a little-endian size or count, as archives and sounds hold them.
                if (input.size() >= 4) {
                    // The last start that leaves room for four bytes is size - 4. With 10 bytes
                    // the start is 0 to 6, and with exactly 4 it is 0.
                    const size_t from = at(input.size() - 3);
                    // About half the time all bits are set: the largest unsigned count, or -1 if
                    // it is read as signed. Otherwise any 32-bit value is written.
                    const uint32_t value = random() % 2 ? 0xffffffffu : random();
                    // The lowest byte goes first: 0x01020304 is stored as 04 03 02 01.
                    for (int i = 0; i < 4; ++i) input[from + i] = static_cast<uint8_t>(value >> (8 * i));
                }
                break;
            default:
                if (!other.empty()) {
                    // Splices 1 to 64 bytes of another seed into the input. The input is a
                    // separate copy, so the source range stays valid during the insert even when
                    // both began as the same seed.
                    const size_t from = at(other.size());
                    const size_t length = std::min<size_t>(other.size() - from, 1 + random() % 64);
                    input.insert(input.begin() + static_cast<long>(at(input.size() + 1)),
                                 other.begin() + static_cast<long>(from),
                                 other.begin() + static_cast<long>(from + length));
                }
        }
    }

    static void Feed(const Bytes& input, const Parser& parse) {
        // Written before parsing, because nothing could be saved after a crash. Each input
        // replaces the last one in the file.
        if (const char* last = std::getenv("ZORB_FUZZ_LAST")) File::WriteAllBytes(last, input);
        try {
            // An exception that is not an Error passes through the catch below and fails the test.
            parse(input);
        } catch (const Error&) {
            // A clear error is what bad bytes should give.
        }
    }
};

Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}
// The length comes from the buffer, so zero bytes and broken UTF-8 reach the parsers as they are.
std::string TextOf(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST_F(ParserFuzzTest, Json) {
    Fuzz("json",
         {BytesOf(R"({"a": [1, 2.5e3, -0, true, null, "\u00e9\ud83d\ude00"], "b": {"c": "d"}})"),
          BytesOf(R"([[[[[[{"deep": [[[]]]}]]]]]])"), BytesOf(R"({"version": "1.0.3", "files": {}})")},
         [](const Bytes& input) {
             const std::string text = TextOf(input);
             // Writing the parsed value back walks the whole result, so damage that parsing left
             // behind can show up here.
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
        // The enclosing block ends the writer's life before the finished archive is read back as
        // the seed.
        ZipWriter writer(folder / "game.zip");
        writer.AddFile("Lua/Main.lua", folder / "game/Lua/Main.lua");
        writer.AddFile("Resources/Oak.scene", folder / "game/Resources/Oak.scene");
        // Puts a folder entry in the seed, which the reading loop has to skip.
        writer.AddFolder("Empty/");
        writer.Commit();
    }
    Fuzz("archive", {File::ReadAllBytes(folder / "game.zip")}, [](const Bytes& input) {
        try {
            // Works on a copy, since the same input goes to the bundle loader afterwards. The
            // surrounding try keeps an Error from the reader from skipping that second call.
            ZipReader reader{Bytes(input)};
            for (size_t index = 0; index < reader.Entries().size(); ++index) {
                if (!reader.Entries()[index].IsFolder()) reader.Read(index);
            }
        } catch (const Error&) {
        }
        // A null bundle means that the input was refused. One that did load is unloaded at once,
        // so it is not carried into the next round.
        if (const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(Bytes(input))) bundle->Unload(true);
    });
}

TEST_F(ParserFuzzTest, Sounds) {
    Sound sound(64, 2, 8000);
    // A repeating ramp of seven steps from -0.5 to about 0.357, so the seed holds samples of both
    // signs.
    for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = static_cast<float>(i % 7) / 7 - 0.5f;
    Fuzz("wav", {sound.EncodeWav()}, [](const Bytes& input) { Sound::DecodeWav(input).EncodeWav(); });
}

TEST_F(ParserFuzzTest, ScenesAndTemplates) {
    // What a bundle's scenes and templates hold: objects, components of any class by its name, their fields
    // and references within the file, and templates from the same bundle.
    RegisterEveryType();
    TemporaryFolder folder;
    // The name matches the "template": "Glow" reference in the first seed, which is looked up in
    // this bundle.
    folder.Write("pack/Glow.template", R"({"name": "Glow", "components": [{"type": "Light", "range": 3}]})");
    AssetBundle::Pack(folder / "pack", folder / "pack.bundle");
    const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(folder / "pack.bundle");
    // Counts root objects, not documents: the first seed adds two, Lamp and Hero.
    size_t read = 0;
    Fuzz("scene",
         {BytesOf(R"({"objects": [{"name": "Lamp", "tag": "Untagged", "layer": "Default", "active": true,
              "position": [0, 2, 0], "rotation": [0, 45, 0], "scale": [1, 1, 1],
              "components": [{"type": "Button", "enabled": true}, {"type": "CharacterLookAt", "targetObject": "#Hero/Hand"}],
              "children": [{"template": "Glow", "position": [0, 1, 0]}]}, {"name": "Hero", "children": [{"name": "Hand"}]}]})"),
          BytesOf(R"({"objects": [{"name": "Sun", "components": [{"type": "Light", "fields": {"type": "Spot",
              "range": 12, "color": [1, 0.9, 0.8]}}]}, {"name": "Eye", "components": [{"type": "Camera",
              "fieldOfView": 50, "backgroundColor": [0, 0, 0, 1], "clearMode": "SolidColor"}]}]})"),
          BytesOf(R"({"objects": [{"name": "UI", "components": [{"type": "Canvas"}, {"type": "RectTransform",
              "sizeDelta": [100, 50]}], "children": [{"id": "l", "name": "Label", "components": [{"type": "RectTransform"},
              {"type": "Text", "text": "你好", "fontSize": 20}]}, {"name": "Pic", "components": [{"type": "RectTransform"},
              {"type": "Image", "color": [1, 0, 0, 1]}]}]}]})"),
          BytesOf(R"({"objects": [{"name": "Box", "components": [{"type": "BoxCollider", "size": [1, 2, 3]},
              {"type": "AudioSource", "volume": 0.5}, {"type": "ParticleSystem"},
              {"type": "Animator"}, {"type": "Cutscene"}, {"type": "Reporter"}]}]})")},
         [&](const Bytes& input) {
             // Outside the try, so a text that is not JSON goes straight back to Feed and neither
             // reader runs.
             const Value document = Json::Parse(TextOf(input));
             try {
                 for (const Ref<SceneObject>& root : ReadScene(document, *bundle)) {
                     // Destroyed at once, or the objects of thousands of rounds would pile up in
                     // the scene.
                     EngineObject::DestroyImmediate(root);
                     ++read;
                 }
             } catch (const Error&) {
             }
             // The same document is also read as a template, even after ReadScene has refused it.
             EngineObject::DestroyImmediate(ReadTemplate(document, *bundle));
         });
    EXPECT_GE(read, 7u) << "every seed is a scene that reads";
}

TEST_F(ParserFuzzTest, TextMarkup) {
    Fuzz("markup",
         {BytesOf("<color=#ff0000>red</color> <b>bold <i>both</i></b> <size=40>big</size>"),
          BytesOf("[url=https://example.org]link[/url] [u]under[/u] #12 [sprite=star] 中文"),
          BytesOf("<quad name=a size=20 width=1/><material=2>x</material>")},
         [](const Bytes& input) {
             const std::string text = TextOf(input);
             // ScanRegions below gets this stripped text, while the other calls get the raw
             // markup.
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
    // Quotes, a line break and non-ASCII letters make the seed cover the escaping of the file
    // format.
    Preferences::SetString("name", "玩家 \"one\"\n");
    Preferences::Save();
    Fuzz("preferences", {File::ReadAllBytes(path)}, [&](const Bytes& input) {
        // Open takes a path, so each input has to go through the file.
        File::WriteAllBytes(path, input);
        Preferences::Open(path);
        Preferences::GetString("name");
        Preferences::SetInt("level", 13);
        Preferences::Save();
        // Removed after each round so that no such file carries over into the next.
        File::Delete(path + ".damaged");
    });
}

TEST_F(ParserFuzzTest, SdkMessages) {
    // The answers of the phone's SDKs, as the bridge hands them to the agents' receivers, with a listener on
    // every event so that each field read is used.
    const auto object = New<SceneObject>("TavroSdkCallback");
    const Ref<SDK::QuomaSdkCallback> publisher = object->AddComponent<SDK::QuomaSdkCallback>();
    const Ref<SDK::QuomaAssistSdkCallback> device = object->AddComponent<SDK::QuomaAssistSdkCallback>();
    // The listeners capture this by reference, so no event may be raised after the test returns.
    size_t heard = 0;
    const auto failure = [&](int code, const std::string& text) {
        // The cast makes a negative code, such as the -2147483648 in a seed, a huge unsigned
        // number. Sums of size_t wrap by definition, where a sum of ints could overflow.
        heard += static_cast<size_t>(code) + text.size();
    };
    const auto text = [&](const std::string& value) { heard += value.size(); };
    const auto none = [&] { ++heard; };
    publisher->InitSuccEvent.Add(*publisher, none);
    publisher->InitFailureEvent.Add(*publisher, failure);
    publisher->LoginSuccEvent.Add(
        *publisher, [&](const std::string& uid, const std::string& token, const std::string& name) {
            heard += uid.size() + token.size() + name.size();
        });
    publisher->LoginFailureEvent.Add(*publisher, failure);
    publisher->LogoutEvent.Add(*publisher, none);
    publisher->SongQianSuccEvent.Add(*publisher, none);
    publisher->SongQianFailureEvent.Add(*publisher, failure);
    publisher->GameExitEvent.Add(*publisher, none);
    publisher->ChannelExitEvent.Add(*publisher, none);
    publisher->GetPushTokenEvent.Add(*publisher, text);
    publisher->CompatCallbackEvent.Add(*publisher, text);
    publisher->BackKeyEvent.Add(*publisher, none);
    device->GetKeyBoardHeightEvent.Add(*device, [&](int height) { heard += static_cast<size_t>(height); });
    device->GetSignalStrengthEvent.Add(*device,
                                       [&](int strength) { heard += static_cast<size_t>(strength); });

    // The list serves both receivers, as each message goes to both. That is why action_code 2
    // appears once with account fields and once with height and signal_strength.
    Fuzz(
        "sdk",
        {BytesOf(R"({"action_code": 1, "result_code": 0})"),
         BytesOf(R"({"action_code": 1, "result_code": -1, "error_code": 1003, "error_msg": "网络错误"})"),
         BytesOf(
             R"({"action_code": 2, "result_code": 0, "union_id": "u-8", "token": "t0k", "account": "玩家"})"),
         BytesOf(R"({"action_code": 4, "result_code": 7, "error_code": -2147483648, "error_msg": ""})"),
         BytesOf(R"({"action_code": 5, "result_code": 0, "exit_type": 2})"),
         BytesOf(R"({"action_code": 6, "push_token": "abc", "extra": [1, {"x": null}]})"),
         BytesOf(R"({"action_code": 7, "result_code": 0, "campat_callback_key": "{\"k\":1}"})"),
         BytesOf(R"({"action_code": 2, "result_code": 0, "height": 812, "signal_strength": 4})")},
        [&](const Bytes& input) {
            const std::string message = TextOf(input);
            // An Error from the first receiver must not keep the message from the second.
            try {
                publisher->onTavroMessageCallback(message);
            } catch (const Error&) {
            }
            device->onAssistSdkMessageCallback(message);
        });
    EXPECT_GT(heard, 0u) << "the seeds reach the listeners";
}

TEST_F(ParserFuzzTest, ParameterTexts) {
    // The comma-separated parameter texts of the story's game clips, read and written back.
    using namespace StoryEditor;
    RegisterStoryTypes();
    const auto object = New<SceneObject>("clips");
    // The clips live through the whole run, so a text is applied on top of what earlier ones left
    // in them.
    const std::vector<Ref<ActionClip>> clips = {
        object->AddComponent<CameraMoveActionClip>(),     object->AddComponent<MovePositionActionClip>(),
        object->AddComponent<LookAtPositionActionClip>(), object->AddComponent<ShowTxtActionClip>(),
        object->AddComponent<ShowFullScreenActionClip>(), object->AddComponent<ShowTalkActionClip>()};
    // The last two seeds strain number reading: spaces and signs, minus zero, 1e-45 (which rounds
    // to the smallest float above zero), the largest floats, the 32-bit integer limits, nan, inf
    // and a hexadecimal float.
    Fuzz("parameters",
         {BytesOf("1.25,2,-3,0,90,0,4e2,5,6,7,8,9,3,1"), BytesOf("5"), BytesOf("1.5,-2,3e2,0.25"),
          BytesOf("10,20,30"), BytesOf("你好,24"), BytesOf("Txt,26,3,1,1,1-2-3,1.5"),
          BytesOf(" +7 ,-0.0,1e-45,"),
          BytesOf("3.4028235e38,-3.4028235e38,nan,inf,2147483647,-2147483648,0x1p3")},
         [&](const Bytes& input) {
             const std::string text = TextOf(input);
             for (const Ref<ActionClip>& clip : clips) {
                 // Caught for each clip, so one that refuses the text does not keep it from the
                 // rest.
                 try {
                     clip->setMsg(text);
                 } catch (const Error&) {
                 }
                 // Reads back the clip's own text. This runs after a refusal too, with whatever
                 // the clip holds by then.
                 clip->setMsg(clip->Msg());
                 clip->info();
             }
         });
}

TEST_F(ParserFuzzTest, Models) {
    // Models as exporters and optimisers write them: binary and text, quantised, meshopt- and
    // Draco-compressed, sparse; each read whole and made into objects, its .bin read from beside it.
    RegisterGraphicsTypes();
    RegisterAnimationTypes();
    const auto fixture = [](const char* name) {
        return File::ReadAllBytes(SourcePath(std::string("tests/fixtures/models/") + name));
    };
    const Bytes bin = fixture("materials.bin");
    Fuzz("model",
         {fixture("shapes_sparse_compressed.glb"), fixture("rig_draco.glb"),
          fixture("materials_compressed.glb"), fixture("materials.gltf")},
         [&](const Bytes& input) {
             // Binary and text seeds share one .gltf name, so the name does not tell them apart.
             // Its folder is where the lookup expects the buffer. Any other path gets nullopt, so
             // a damaged reference reaches no file through this callback.
             const ModelData model = ReadModel(input, "models/fuzzed.gltf", [&](const std::string& path) {
                 return path == "models/materials.bin" ? std::optional(bin) : std::nullopt;
             });
             EngineObject::DestroyImmediate(InstantiateModel(model, "fuzzed"));
             for (const auto& clip : MakeModelClips(model)) clip->Length();
         });
}

}  // namespace
}  // namespace zorb
