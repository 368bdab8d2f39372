/*
 * Checks how a table of function pointers is filled from a shared library opened at run time, and
 * what the error says when that fails. A table object is made from the feature's name, the
 * library, its package and a function that looks up the pointers. Making it succeeds even for an
 * absent library; the failure comes when the table is asked for.
 */
#include "engine/base/SharedLibrary.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

// Each pointer has the signature of its C function; the lookup writes the address straight into
// the field.
struct MathFunctions {
    double (*cos)(double);
    double (*sqrt)(double);
};

TEST(SharedLibrary, FillsTheTableOnceAProcess) {
    int fills = 0;
    const LibraryFunctions<MathFunctions> math("the test", "libm.so.6", "libc6",
                                               [&](const SharedLibrary& library, MathFunctions& table) {
                                                   ++fills;
                                                   library.Find("cos", table.cos);
                                                   library.Find("sqrt", table.sqrt);
                                               });
    EXPECT_TRUE(SharedLibrary::IsLoaded("libm.so.6"));
    // 2.25 and its root 1.5 are exact in binary, so plain equality is enough.
    EXPECT_EQ(math.Get().sqrt(2.25), 1.5);
    EXPECT_EQ(math.Get().cos(0), 1.0);
    // Two calls through the table have filled it once.
    EXPECT_EQ(fills, 1);
}

// What the player sees when the machine lacks a library, or has one older than the program was built for:
// the feature, the library, the function and the package that mends it, at every call.
TEST(SharedLibrary, AMissingLibraryOrFunctionNamesWhatToInstall) {
    EXPECT_FALSE(SharedLibrary::IsLoaded("libzorb-absent.so.3"));
    const LibraryFunctions<MathFunctions> absent("the window", "libzorb-absent.so.3", "libzorb-absent3",
                                                 [](const SharedLibrary&, MathFunctions&) {});
    // Asked twice, because a failed first attempt must not leave an empty table that a later call
    // hands out.
    for (int call = 0; call < 2; ++call) {
        EXPECT_TRUE(FailsWith([&] { absent.Get(); },
                              "the window needs the library libzorb-absent.so.3, which cannot be loaded"));
        EXPECT_TRUE(FailsWith([&] { absent.Get(); }, "install the package libzorb-absent3"));
    }
    // The failed attempts must not make the library count as loaded.
    EXPECT_FALSE(SharedLibrary::IsLoaded("libzorb-absent.so.3"));

    const LibraryFunctions<MathFunctions> older("the sound", "libm.so.6", "libc6",
                                                [](const SharedLibrary& library, MathFunctions& table) {
                                                    library.Find("cos", table.cos);
                                                    // The library opens and cos is found, so the failure
                                                    // comes from this one name. It stands for a function
                                                    // that an older library does not have yet.
                                                    library.Find("zorb_cosine", table.cos);
                                                });
    EXPECT_TRUE(FailsWith([&] { older.Get(); },
                          "the library libm.so.6 lacks the function zorb_cosine: install a newer libc6"));
}

}  // namespace
}  // namespace zorb
