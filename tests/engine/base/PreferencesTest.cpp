/*
 * Checks that the preference store keeps its values across a reopen, a damaged file and a process
 * killed while saving. Opening a path replaces what is in memory with what the file holds, so the
 * tests reopen to see what really reached the disk. For the kill, the test program runs itself as
 * a child with one disabled test selected and passes the store's path through the environment.
 */
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "engine/base/File.h"
#include "engine/base/Preferences.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace zorb {
namespace {

// Enough keys, with 400 characters of padding for each, to make the store over a megabyte, so half
// of it is a point well inside the write.
constexpr int keyCount = 3000;
constexpr const char* childFile = "ZORB_PREFERENCES_TEST_FILE";

/// Every key holds the same generation, so a store read back whole tells which save it came from.
void Fill(int generation) {
    const std::string padding(400, static_cast<char>('a' + generation % 26));
    for (int key = 0; key < keyCount; ++key) {
        Preferences::SetInt(fmt::format("generation {}", key), generation);
        Preferences::SetString(fmt::format("padding {}", key), padding);
    }
}

/// The generation that every key agrees on, or -1.
int GenerationIn(const std::string& path) {
    Preferences::Open(path);
    const int generation = Preferences::GetInt("generation 0", -1);
    for (int key = 0; key < keyCount; ++key) {
        // The default differs from the -1 above, so a missing key never agrees with a missing
        // first key, and an empty store gives -1.
        if (Preferences::GetInt(fmt::format("generation {}", key), -2) != generation) return -1;
    }
    return generation;
}

class PreferencesTest : public EngineTest {};

// The other half of the next test, run as a child process: the system ends it, as a kill would, when its save
// has written half as much as the store already holds.
TEST_F(PreferencesTest, DISABLED_DiesHalfwayThroughASave) {
    const char* path = std::getenv(childFile);
    ASSERT_TRUE(path);
    Preferences::Open(path);
    // The parent saved generation 1, so this fills memory with generation 2, which must never be
    // seen on disk.
    Fill(Preferences::GetInt("generation 0") + 1);
    const auto half = static_cast<rlim_t>(File::Size(path) / 2);
    // Going over the file size limit raises SIGXFSZ, whose default action ends the process and
    // dumps core; the second limit keeps the core file away.
    const rlimit limit{half, half}, noCoreFile{0, 0};
    ASSERT_EQ(setrlimit(RLIMIT_CORE, &noCoreFile), 0);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    Preferences::Save();
    // Reached only if the limit did not end the process; the parent prints this output when its
    // status check fails.
    std::cout << "the save went through" << std::endl;
}

TEST_F(PreferencesTest, AKillInTheMiddleOfASaveLeavesTheWholeEarlierStore) {
    const std::string path = data / "prefs/preferences.json";
    Preferences::Open(path);
    Fill(1);
    Preferences::Save();

    setenv(childFile, path.c_str(), 1);
    // The link names the running program itself, so the child has the same code wherever the test
    // was built.
    const auto child = Process::Run({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                     "--gtest_filter=PreferencesTest.DISABLED_DiesHalfwayThroughASave"});
    unsetenv(childFile);
    // 128 plus the signal number is how a death by signal is reported. It proves that the child
    // died in the write and not at a failed assertion.
    ASSERT_EQ(child.status, 128 + SIGXFSZ) << child.output;

    EXPECT_EQ(GenerationIn(path), 1);
    // The broken write must not have touched the real file, so opening it finds no damage to set
    // aside.
    EXPECT_FALSE(File::Exists(path + ".damaged"));
    Fill(2);
    Preferences::Save();
    EXPECT_EQ(GenerationIn(path), 2) << "what the dead save left behind is in no one's way";
}

TEST_F(PreferencesTest, KindsKeysAndDefaultsSurviveAReopen) {
    const std::string path = data / "preferences.json";
    Preferences::Open(path);
    Preferences::SetInt("level", 7);
    Preferences::SetFloat("volume", 0.25f);
    Preferences::SetString("name", "Ærwyn 龙");
    // A zero byte and a byte that is not valid UTF-8 must both survive the text file. The length
    // is given because the zero would otherwise end the string.
    Preferences::SetString("raw", std::string("\x01\xff\x00z", 4));
    Preferences::SetString("gone", "x");
    Preferences::DeleteKey("gone");
    Preferences::Save();

    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("level"), 7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("name"), "Ærwyn 龙");
    EXPECT_EQ(Preferences::GetString("raw"), std::string("\x01\xff\x00z", 4));
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetInt("name", 3), 3) << "another kind reads as the default";
    EXPECT_EQ(Preferences::GetString("missing", "none"), "none");

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("level"));
    // Reopening drops the unsaved deletion and brings the saved keys back.
    Preferences::Open(path);
    EXPECT_TRUE(Preferences::HasKey("level")) << "nothing reaches the disk before Save";
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndTheGameStartsEmpty) {
    // The text breaks off before the second value. The level before it is readable, yet the store
    // starts empty instead of half filled.
    const std::string path = data.Write("preferences.json", R"({"level": 7, "name": )");
    Preferences::Open(path);
    EXPECT_FALSE(Preferences::HasKey("level"));
    // The damaged text is kept unchanged beside the store, so the player's data is not lost when
    // the next save writes the path anew.
    EXPECT_EQ(File::ReadAllText(path + ".damaged"), R"({"level": 7, "name": )");
    Preferences::SetInt("level", 1);
    Preferences::Save();
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("level"), 1);
}

}  // namespace
}  // namespace zorb
