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
#include "system/GameFolder.h"

namespace zorb {
namespace {

/// The program's arguments for a command of the page, which starts with "zorb". The data folder goes to
/// the test's own place, as the player's would be under $XDG_DATA_HOME.
std::vector<std::string> Command(std::string_view line, const TemporaryFolder& work) {
    std::vector<std::string> command = {"env", "XDG_DATA_HOME=" + work / "data"};
    for (const std::string& word : Split(line, " ")) {
        if (!word.empty()) command.push_back(word == "zorb" ? BuildPath("zorb") : word);
    }
    return command;
}

/// A picture and a sound that the page asks to be put in place: the page cannot hold them.
void PutFilesOfYourOwn(const TemporaryFolder& work) {
    Picture picture(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            picture.At(x, y) = (x / 4 + y / 4) % 2 ? Color32{200, 140, 60, 255} : Color32{90, 50, 20, 255};
        }
    }
    const Bytes png = picture.EncodePng();
    work.Write("mygame/Resources/crate.png", AsText(png));
    const Bytes wav = AudioClip::Create("beep", 2000, 1, 8000)->EncodeWav();
    work.Write("mygame/Resources/beep.wav", AsText(wav));
}

std::string PageText() {
    std::ifstream file(SourcePath("docs/first-game.md"));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(FirstGameTest, EverySnippetOfThePageRunsAsItStands) {
    const TemporaryFolder work;
    bool picturesPut = false;
    Process::Result last{0, ""};
    int commands = 0, outputs = 0;
    std::istringstream page(PageText());
    std::string line;
    while (std::getline(page, line)) {
        if (!line.starts_with("```") || line == "```") continue;
        const std::vector<std::string> info = Split(line.substr(3), " ");
        std::string block, text;
        while (std::getline(page, text) && text != "```") block += text + "\n";

        if (info[0] == "sh") {
            for (const std::string& command : Split(block, "\n")) {
                if (command.empty()) continue;
                ASSERT_TRUE(command.starts_with("zorb ")) << command;
                if (!picturesPut && Contains(PageText(), "crate.png")) PutFilesOfYourOwn(work);
                picturesPut = true;
                last = Process::Run(Command(command, work), work.Root());
                ++commands;
                EXPECT_EQ(last.status, 0) << command << "\n" << last.output;
                EXPECT_FALSE(Contains(last.output, "[Error]") || Contains(last.output, "[Exception]"))
                    << command << "\n"
                    << last.output;
            }
        } else if (info[0] == "output") {
            ++outputs;
            for (const std::string& expected : Split(block, "\n")) {
                EXPECT_TRUE(expected.empty() || Contains(last.output, expected)) << expected << "\n"
                                                                                 << last.output;
            }
        } else {
            ASSERT_EQ(info.size(), 2u) << "a file's block names it: " << line;
            work.Write(info[1], block);
        }
    }
    EXPECT_GE(commands, 6);
    EXPECT_GE(outputs, 5);
    // The page's pictures (rows count from the bottom): the box moved right of the middle, the blue score
    // button above it.
    for (const char* name : {"title.png", "hud.png", "packed.png"})
        ASSERT_TRUE(File::Exists(work / name)) << name;
    const Picture title = Picture::Decode(File::ReadAllBytes(work / "title.png"));
    EXPECT_GT(title.At(840, 320).g, title.At(640, 320).g + 40) << "the box, moved right";
    for (const char* name : {"hud.png", "packed.png"}) {
        const Color32 button = Picture::Decode(File::ReadAllBytes(work / name)).At(640, 560);
        EXPECT_GT(button.b, button.r + 60) << name << ": the blue button where the clicks went";
    }
}

}  // namespace
}  // namespace zorb
