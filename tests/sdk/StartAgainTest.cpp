#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/device/java/DesktopDevice.h"
#include "support/Process.h"

namespace zorb {
namespace {

// The two disabled tests are the program's second and third runs; the last test starts them.

TEST(StartAgainTest, DISABLED_SaysItStarted) {
    std::puts("started again");
}

TEST(StartAgainTest, DISABLED_StartsAgain) {
    DesktopDevice::StartAgain({"sdk_tests", "--gtest_also_run_disabled_tests",
                               "--gtest_filter=StartAgainTest.DISABLED_SaysItStarted"});
}

TEST(StartAgainTest, ReplacesTheProcessWithANewRun) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const auto result = Process::Run(
        {self, "--gtest_also_run_disabled_tests", "--gtest_filter=StartAgainTest.DISABLED_StartsAgain"});
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("started again"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace zorb
