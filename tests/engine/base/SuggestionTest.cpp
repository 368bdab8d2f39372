#include <gtest/gtest.h>

#include "engine/base/Strings.h"

namespace zorb {
namespace {

// A misspelt name in a file is met with the nearest name that it may have meant, and only a near one.
TEST(SuggestionTest, OffersOnlyANearNameAndListsTheRestNearestFirst) {
    const std::vector<std::string> fields = {"backgroundColor", "clearMode", "depth", "fieldOfView", "rect"};
    const struct {
        std::string_view word;
        std::optional<std::string> suggested;
    } cases[] = {
        {"clearFlags", "clearMode"},  // a script's name for the field
        {"CLEARMODE", "clearMode"},   // letter case is no difference
        {"fieldofveiw", "fieldOfView"},
        {"dpth", "depth"},
        {"speed", std::nullopt},  // as near to "depth" as to nothing: no guess
        {"x", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Suggestion(c.word, fields), c.suggested) << c.word;

    EXPECT_EQ(NearestFirst("rec", fields).front(), "rect");
    EXPECT_EQ(
        SuggestionText("clearFlags", fields, "fields"),
        R"(; did you mean "clearMode"? (its fields, nearest first: clearMode, depth, fieldOfView, rect, )"
        R"(backgroundColor))");
    EXPECT_EQ(SuggestionText("clearFlags", {}, "fields"), "; there are no fields");
    // A long list, as of the key codes, is cut after the nearest ones.
    EXPECT_EQ(SuggestionText("dept", fields, "values", 2),
              R"(; did you mean "depth"? (its values, nearest first: depth, rect and 3 more))");
}

// A script may ask for a class named by a megabyte of text; it is compared by its first characters, so the
// answer comes at once rather than after billions of steps.
TEST(SuggestionTest, AHugeNameIsComparedByItsFirstCharacters) {
    std::vector<std::string> classes;
    for (int index = 0; index < 2000; ++index) classes.push_back(fmt::format("SomeComponentClass{}", index));
    const std::string huge = "SomeComponentClass7" + std::string(1 << 20, 'x');
    EXPECT_EQ(Suggestion(huge, classes), std::nullopt);
    EXPECT_EQ(NearestFirst(huge, classes).size(), classes.size());
    EXPECT_EQ(Suggestion("SomeComponentClas7", classes), "SomeComponentClass7");
}

}  // namespace
}  // namespace zorb
