// A newcomer's road: docs/first-game.md followed step by step from an empty folder, and the mistakes that
// newcomers make, each of which must name the file, the place and the fix.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/Picture.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "support/Paths.h"
#include "support/TestCharacter.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

/// The program's arguments for a command of the page, which starts with "zorb". The data folder goes to
/// the test's own place, as the player's would be under $XDG_DATA_HOME.
std::vector<std::string> Command(std::string_view line, const TemporaryFolder& work) {
    // The env program sets the variable for this one command and leaves the test's own environment
    // alone. The slash binds tighter than the plus, so the path is joined before the name is put
    // in front.
    std::vector<std::string> command = {"env", "XDG_DATA_HOME=" + work / "data"};
    for (const std::string& word : Split(line, " ")) {
        // Runs of spaces give empty words, which are dropped. Quotes mean nothing here, so a
        // command on the page cannot have an argument with a space in it.
        if (!word.empty()) command.push_back(word == "zorb" ? BuildPath("zorb") : word);
    }
    return command;
}

/// A crate's checked picture, as PNG.
Bytes CratePng() {
    Picture picture(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Squares of four pixels: at (5, 9) the sum is 1 + 2 = 3, which is odd and gives the
            // light colour; at (0, 0) it is 0 and gives the dark one.
            picture.At(x, y) = (x / 4 + y / 4) % 2 ? Color32{200, 140, 60, 255} : Color32{90, 50, 20, 255};
        }
    }
    return picture.EncodePng();
}

/// How many pixels of the row (counted from the bottom), from x to x + width, are brighter than the dark blue
/// that the page's camera clears to.
int LitPixels(const Picture& picture, int row, int x, int width) {
    int lit = 0;
    // The end is fixed before x starts to move, and is not itself counted: 580 with a width of 120
    // looks at 580 to 699.
    for (int end = x + width; x < end; ++x) lit += picture.At(x, row).r > 50;
    return lit;
}

/// A picture and a sound that the page asks to be put in place: the page cannot hold them.
void PutFilesOfYourOwn(const TemporaryFolder& work) {
    // The path ties this to the page, whose game folder has to be called mygame.
    work.Write("mygame/Resources/crate.png", AsText(CratePng()));
    const Bytes wav = AudioClip::Create("beep", 2000, 1, 8000)->EncodeWav();
    work.Write("mygame/Resources/beep.wav", AsText(wav));
}

// A page that cannot be opened gives an empty text; the lowest counts of commands and outputs in
// the test below catch that.
std::string PageText() {
    std::ifstream file(SourcePath("docs/first-game.md"));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Walks through the page from top to bottom and acts on each fenced block by its label: sh is run,
// output is compared with the last command, and anything else is written as a file. The order of
// the blocks is therefore part of what is tested, as each command finds what the earlier blocks
// left in the folder.
TEST(FirstGameTest, EverySnippetOfThePageRunsAsItStands) {
    const TemporaryFolder work;
    bool picturesPut = false;
    // Kept across blocks, because an output block speaks of the command that ran last before it,
    // even with text or files in between.
    Process::Result last{0, ""};
    int commands = 0, outputs = 0;
    std::istringstream page(PageText());
    std::string line;
    while (std::getline(page, line)) {
        // A bare fence opens a block without a label, or closes one. Both are passed over, so an
        // unlabelled block is neither run nor written.
        if (!line.starts_with("```") || line == "```") continue;
        // A label such as "lua mygame/Main.lua" gives the two words "lua" and "mygame/Main.lua";
        // the second is the path to write.
        const std::vector<std::string> info = Split(line.substr(3), " ");
        // The block is gathered up to its closing fence. Each line gets back the newline that
        // getline took, so a written file ends with one.
        std::string block, text;
        while (std::getline(page, text) && text != "```") block += text + "\n";

        if (info[0] == "sh") {
            for (const std::string& command : Split(block, "\n")) {
                // The newline at the end of the block leaves an empty last piece.
                if (command.empty()) continue;
                // Stops the test before it would run any other program that the page might name.
                ASSERT_TRUE(command.starts_with("zorb ")) << command;
                // Done just before the first command, so the files are there for all of them. The
                // flag is set even if the page names no crate.png, and the question is asked only
                // once.
                if (!picturesPut && Contains(PageText(), "crate.png")) PutFilesOfYourOwn(work);
                picturesPut = true;
                last = Process::Run(Command(command, work), work.Root());
                ++commands;
                EXPECT_EQ(last.status, 0) << command << "\n" << last.output;
                // An error that is only logged fails the test too, even where the program ends
                // with status 0.
                EXPECT_FALSE(Contains(last.output, "[Error]") || Contains(last.output, "[Exception]"))
                    << command << "\n"
                    << last.output;
            }
        } else if (info[0] == "output") {
            ++outputs;
            // Each line need only occur somewhere in the output: the order is not checked, and the
            // program may print more around it.
            for (const std::string& expected : Split(block, "\n")) {
                EXPECT_TRUE(expected.empty() || Contains(last.output, expected)) << expected << "\n"
                                                                                 << last.output;
            }
        } else {
            // The check must stop the test, since the next line reads the second word.
            ASSERT_EQ(info.size(), 2u) << "a file's block names it: " << line;
            work.Write(info[1], block);
        }
    }
    // Without these, a page that is missing or whose labels have changed would pass with nothing
    // run at all.
    EXPECT_GE(commands, 6);
    EXPECT_GE(outputs, 5);
    // The page's pictures (rows count from the bottom): the box moved right of the middle, the blue score
    // button above it.
    for (const char* name : {"title.png", "hud.png", "packed.png"})
        ASSERT_TRUE(File::Exists(work / name)) << name;
    const Picture title = Picture::Decode(File::ReadAllBytes(work / "title.png"));
    // Both points lie on one row, so the comparison tells the box from what is beside it without
    // fixing the exact shade of either.
    EXPECT_GT(title.At(840, 320).g, title.At(640, 320).g + 40) << "the box, moved right";
    for (const char* name : {"hud.png", "packed.png"}) {
        const Color32 button = Picture::Decode(File::ReadAllBytes(work / name)).At(640, 560);
        // The button is told by its blue standing clearly above its red, in the loose game's
        // picture and in the packed one's alike.
        EXPECT_GT(button.b, button.r + 60) << name << ": the blue button where the clicks went";
    }
    // In the packed game the camera follows: the box moved as far as on the title, and stays in the middle.
    const Picture packed = Picture::Decode(File::ReadAllBytes(work / "packed.png"));
    // More than 90 of the 120 pixels around the middle must be lit, which leaves room for the
    // edges of the box.
    EXPECT_GT(LitPixels(packed, 340, 580, 120), 90) << "the box, in the middle";
    // These are columns 760 to 919, around the 840 where the title's picture has the box.
    EXPECT_EQ(LitPixels(packed, 340, 760, 160), 0) << "nothing where the box would be without the camera";
}

// Calls back at once, so that a game with this script goes straight on to its own Main.
constexpr std::string_view startAtOnce = "function StartUpdate() LuaClient_UpdateCallBack(0) end\n";

/// Loose scripts whose Main runs the line.
void WriteLooseGame(const GameFolder& folder, std::string_view mainLine) {
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", startAtOnce);
    // The line goes in as an argument and not as part of the format, so braces in the Lua code
    // stay as they are. A caller with several lines brings the indentation of the later ones.
    folder.game.Write("Lua/LuaLogic/Main.lua", fmt::format("function Main()\n    {}\nend\n", mainLine));
}

// Each case makes one mistake in a fresh game folder, runs the program and looks for every
// expected piece in its output. The exit status is not checked. To add a mistake, add an entry to
// the table.
TEST(FirstGameTest, EachMistakeSaysWhichFileWhereAndWhatToDo) {
    const struct {
        const char* mistake;
        std::function<void(const GameFolder&)> make;
        std::vector<std::string> options;
        // A function and not a plain list, because many messages hold paths of the temporary
        // folder, which is made only when the case runs.
        std::function<std::vector<std::string>(const GameFolder&)> expected;  ///< Each in the output.
    } cases[] = {
        {"no scripts at all",
         [](const GameFolder&) {},
         {"--loose"},
         [](const GameFolder& folder) -> std::vector<std::string> {
             // The folder searched is LuaLogic while the file belongs in LuaCore, so the output
             // has to give both: where it looked and where to put the script.
             return {"cannot open UpdateCode.lua: no script source has it (searched the folder " +
                         folder.game / "Lua/LuaLogic",
                     "A game needs Lua/LuaCore/UpdateCode.lua and Lua/LuaLogic/Main.lua",
                     "with --loose it is the file " + folder.game / "Lua/LuaCore/UpdateCode.lua", "[9003]"};
         }},
        {"a core bundle never packed",
         [](const GameFolder&) {},
         {},
         [](const GameFolder& folder) -> std::vector<std::string> {
             // Without --loose the program wants the packed bundle. The advice must be a whole
             // command with the paths of this very run, ready to be copied.
             return {
                 "there is no file for the core script bundle " + folder.PackagedCore(),
                 fmt::format("`zorb pack {} {} --offset 1024`", folder.game / "Lua", folder.PackagedCore()),
                 "or run with --loose", "[9005]"};
         }},
        {"a core bundle packed without its offset",
         [](const GameFolder& folder) {
             WriteLooseGame(folder, "print('never')");
             // Dashes alone are a Lua comment, so the padding gives the packer more to pack and
             // adds nothing that runs.
             folder.game.Write("Lua/LuaLogic/Padding.lua", std::string(4000, '-'));
             // Packs without --offset, which is the mistake. The quotes keep a path with spaces as
             // one word for the shell.
             Process::Shell(fmt::format("'{}' pack '{}' '{}'", BuildPath("zorb"), folder.game / "Lua",
                                        folder.PackagedCore()));
         },
         {},
         [](const GameFolder& folder) -> std::vector<std::string> {
             return {"cannot read the core script bundle " + folder.PackagedCore(),
                     "a copy of its first 1024 bytes in front", "--offset 1024`", "[9005]"};
         }},
        {"a packed game without its resource version",
         [](const GameFolder& folder) {
             folder.PackCore(std::string(startAtOnce), "function Main() end");
             // Deleted after the packing, so that the rest of the game is in order and the version
             // file is the one thing it lacks.
             File::Delete(folder.BundleFolder() + "/version.txt");
         },
         {},
         [](const GameFolder& folder) -> std::vector<std::string> {
             return {"there is no resource version file \"" + folder.BundleFolder() + "/version.txt\"",
                     "the setting ResVersion of gamesetting.json names", "put one there",
                     "or run with --loose", "[9001]"};
         }},
        {"a scene field under its script name",
         [](const GameFolder& folder) {
             WriteLooseGame(folder,
                            "Engine.SceneManagement.SceneManager.LoadScene('Title', "
                            "Engine.SceneManagement.LoadSceneMode.Single)");
             // clearFlags is the name that scripts use for what files call clearMode, so the name
             // is a real one in the wrong place and not a typing error.
             folder.game.Write(
                 "Resources/Title.scene",
                 R"({"objects": [{"name": "Eye", "components": [{"type": "Camera", "clearFlags": 2}]}]})");
         },
         {"--loose"},
         [](const GameFolder&) -> std::vector<std::string> {
             // Only the start of the list of fields is expected, so the test does not depend on
             // the ones after the nearest.
             return {"Title.scene", R"(Camera has no field "clearFlags"; did you mean "clearMode"?)",
                     "(its fields, nearest first: clearMode, "};
         }},
        {"a misspelt class and enumeration value in a scene",
         [](const GameFolder& folder) {
             // Each load is wrapped in pcall, so the failure of the first scene does not end Main
             // before the second is tried, and print puts both messages in the output.
             WriteLooseGame(folder,
                            "for _, name in ipairs({'Lamp', 'Eye'}) do\n"
                            "        print(pcall(Engine.SceneManagement.SceneManager.LoadScene, name, "
                            "Engine.SceneManagement.LoadSceneMode.Single))\n"
                            "    end");
             folder.game.Write("Resources/Lamp.scene",
                               R"({"objects": [{"name": "Sun", "components": [{"type": "Ligth"}]}]})");
             folder.game.Write(
                 "Resources/Eye.scene",
                 R"({"objects": [{"name": "Eye", "components": [{"type": "Camera", "clearMode": "Sky"}]}]})");
         },
         {"--loose"},
         [](const GameFolder&) -> std::vector<std::string> {
             return {R"(Lamp.scene: Sun: components: there is no class named "Ligth"; did you mean "Light"?)",
                     R"(Eye.scene: Eye: Camera.clearMode: CameraClearMode has no value "Sky")",
                     "(its values, nearest first: Skybox, "};
         }},
        {"a misspelt entry of a template's object",
         [](const GameFolder& folder) {
             WriteLooseGame(folder, "Engine.Resources.Load('Box.template')");
             // The wrong word is an entry of the object itself; the next case has one inside a
             // component, which is reported with the name of its class.
             folder.game.Write("Resources/Box.template", R"({"name": "Box", "postion": [0, 1, 0]})");
         },
         {"--loose"},
         [](const GameFolder&) -> std::vector<std::string> {
             return {
                 R"(Box.template: Box: postion: an object has no entry "postion"; did you mean "position"?)"};
         }},
        {"a misspelt field of a template's component",
         [](const GameFolder& folder) {
             WriteLooseGame(folder, "Engine.Resources.Load('Hud.template')");
             folder.game.Write("Resources/Hud.template", R"({"name": "Hud", "components": [{"type": "Canvas"},
                 {"type": "CanvasScaler", "referenceResolutoin": [1280, 720]}]})");
         },
         {"--loose"},
         [](const GameFolder&) -> std::vector<std::string> {
             // The place and the complaint are looked for separately, which leaves the wording
             // between them free.
             return {
                 "Hud.template: Hud: ",
                 R"(CanvasScaler has no field "referenceResolutoin"; did you mean "referenceResolution"?)"};
         }},
        {"a name without its extension that several resources share",
         [](const GameFolder& folder) {
             WriteLooseGame(folder,
                            "for _, name in ipairs({'Crate', 'crate', 'CRATE.png', 'b/crate'}) do\n"
                            "        print('Load', name, Engine.Resources.Load(name))\n"
                            "    end");
             // The picture is written before the material, yet the plain name must give the
             // material: "Crate.material" sorts before "crate.png" with or without regard to case.
             // With the extension or the folder given, only one file fits.
             folder.game.Write("Resources/crate.png", AsText(CratePng()));
             folder.game.Write("Resources/Crate.material", R"({"shader": "Lit"})");
             folder.game.Write("Resources/b/crate.wav",
                               AsText(AudioClip::Create("b", 800, 1, 8000)->EncodeWav()));
         },
         {"--loose"},
         [](const GameFolder&) -> std::vector<std::string> {
             // Of equal fits the first by path: the same one whatever order the files were written in.
             return {"Load\tCrate\tCrate (Material)", "Load\tcrate\tCrate (Material)",
                     "Load\tCRATE.png\tcrate (Texture2D)", "Load\tb/crate\tcrate (AudioClip)"};
         }},
        {"resources that are not there",
         [](const GameFolder& folder) {
             // Three loads of the same missing name, for the check at the end of the loop:
             // splitting the output at the message gives one piece more than there are messages,
             // so two pieces mean it was told once. The part Walk does exist, which shows that the
             // file itself loads and only the name Nope is at fault.
             WriteLooseGame(folder,
                            "for i = 1, 3 do assert(Engine.Resources.Load('Nope') == nil) end\n"
                            "    assert(Engine.Resources.Load('Hero.gltf#Nope') == nil)\n"
                            "    assert(Engine.Resources.Load('Hero.gltf#Walk') ~= nil)");
             folder.game.Write("Resources/Hero.gltf", TestCharacterGltf());
         },
         {"--loose"},
         [](const GameFolder& folder) -> std::vector<std::string> {
             return {"Resources.Load(\"Nope\"): no resource has that name; they are the files under " +
                         folder.game / "Resources",
                     R"(Resources.Load("Hero.gltf#Nope"): Hero.gltf has no part named "Nope")"};
         }},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that no file of one mistake can hide or cause another.
        const GameFolder folder;
        c.make(folder);
        std::vector<std::string> options = {"--headless"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        const Process::Result result = folder.Run(options);
        for (const std::string& expected : c.expected(folder)) {
            EXPECT_TRUE(Contains(result.output, expected)) << c.mistake << ": " << expected << "\n"
                                                           << result.output;
        }
        // A miss is told once, however often a script repeats it.
        EXPECT_LE(Split(result.output, "Resources.Load(\"Nope\")").size(), 2u) << c.mistake;
    }
}

TEST(FirstGameTest, AWindowWithoutADisplaySaysSoInOneLine) {
    const GameFolder folder;
    WriteLooseGame(folder, "print('Main ran')");
    // Both variables are removed for the program, so the result is the same on a desktop as on a
    // machine without a screen. The program is started directly here, with env in front of it.
    const Process::Result result = Process::Run(
        {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", BuildPath("zorb"), "run", folder.game.Root(),
         "--data", folder.data.Root(), "--loose", "--fixed-step", "--frames", "5"});
    const size_t said = result.output.find("zorb run: there is no display");
    // Has to stop the test: substr throws when it is given npos as its start.
    ASSERT_NE(said, std::string::npos) << result.output;
    // Takes the text up to the end of its line. If no newline follows, the count is still far
    // larger than what is left, and substr stops at the end of the output.
    const std::string line = result.output.substr(said, result.output.find('\n', said) - said);
    // The advice is looked for in that one line and not in the whole output, so it cannot be met
    // by a later message.
    EXPECT_TRUE(Contains(line, "run with --headless")) << line;
}

}  // namespace
}  // namespace zorb
