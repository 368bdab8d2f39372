/*
 * Checks the filter that appends the forbidden words it finds to a text, first with word lists
 * parsed from XML strings, then with the shared instance that reads its file from the streaming
 * assets.
 */
#include "ui/text/ForbiddenWords.h"

#include "support/EngineTest.h"

namespace zorb {
namespace {

ForbiddenWords Filter(std::string_view xml) {
    return ForbiddenWords(ForbiddenLoader::Read(xml, "Forbidden.xml"));
}

TEST(ForbiddenWords, AppendsTheWordsFoundLongestFirst) {
    const ForbiddenWords filter = Filter(R"(<root>
        <shield words="ab"/><shield><words>abc</words></shield><shield words="a"/>
        <shield words="Ab"/><shield words="&#13;坏&#13;"/><shield/><other words="x"/></root>)");
    // A match uses up its characters: in "xabcd" the word abc leaves nothing for ab or a, while
    // "aba" gives ab and then the a that remains. Case counts, so "aB" matches a alone, and the x
    // of the other element is no forbidden word.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"xabcd", "xabcd(abc)"}, {"aba", "aba(ab,a)"}, {"bab", "bab(ab)"}, {"ab", "ab(ab)"}, {"", ""},
        {"xyz", "xyz"},          {"坏人", "坏人(坏)"}, {"aB", "aB(a)"},    {"x", "x"},
    };
    for (const auto& [content, expected] : cases)
        EXPECT_EQ(filter.GetWordsText(content), expected) << content;
}

TEST(ForbiddenWords, RepeatsAndSingleLetters) {
    const ForbiddenWords filter = Filter(R"(<list><shield words="a"/></list>)");
    EXPECT_EQ(filter.GetWordsText("aba"), "aba(a,a)");
    EXPECT_EQ(filter.GetWordsText("\xFF\xFE"
                                  "a"),
              "\xFF\xFE"
              "a(a)")
        << "invalid bytes are only compared";
}

TEST(ForbiddenWords, MalformedXmlIsAnErrorThatNamesTheFile) {
    EXPECT_TRUE(FailsWith([] { Filter("<root><shield words='a'></root>"); }, "Forbidden.xml"));
    EXPECT_TRUE(FailsWith([] { Filter(""); }, "Forbidden.xml"));
}

class ForbiddenWordsFile : public EngineTest {};

TEST_F(ForbiddenWordsFile, IsReadFromTheStreamingAssetsOnceItIsThere) {
    // This has to run before the file is written. The failed call must leave no instance behind,
    // or the next one could not pick up the file.
    EXPECT_TRUE(FailsWith([] { ForbiddenWords::GetInstance(); }, "Forbidden.xml"));
    game.Write("Forbidden.xml", "<r><shield words='bad'/></r>");
    EXPECT_EQ(ForbiddenWords::GetInstance().GetWordsText("so bad"), "so bad(bad)");
    EXPECT_EQ(&ForbiddenWords::GetInstance(), &ForbiddenWords::GetInstance());
}

}  // namespace
}  // namespace zorb
