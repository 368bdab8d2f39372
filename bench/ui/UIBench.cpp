/*
 * Measures interface work whose cost should hardly depend on the size of its data: rebinding a
 * scrolling list, reading the tags of chat text, and filtering forbidden words. Each is timed on a
 * small and a large input and reported as a ratio. Lists are compared by the pass and texts by the
 * byte, while the last figure keeps the text and changes only the number of words.
 */
#include "engine/base/Strings.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/RectMask.h"
#include "engine/widgets/visuals/Image.h"
#include "support/Bench.h"
#include "support/TestEngine.h"
#include "ui/list/UIWrapContent.h"
#include "ui/text/ForbiddenWords.h"
#include "ui/text/TextTags.h"

namespace zorb {
namespace {

/// A vertical list of `rows` rows, 50 high, in a window of 200, over five cells.
Ref<UIWrapContent> MakeList(TestEngine& engine, int rows) {
    const Ref<Canvas> canvas = engine.Spawn<Canvas>();
    const Ref<ScrollRect> scroll = engine.Spawn<ScrollRect>(&canvas->GetTransform());
    scroll->GetRectTransform().SetSizeDelta({100, 200});
    const Ref<RectMask> viewport = engine.Spawn<RectMask>(&scroll->GetTransform());
    viewport->GetRectTransform().Stretch();
    const Ref<UIWrapContent> list = engine.Spawn<UIWrapContent>(&viewport->GetTransform());
    RectTransform& content = list->GetRectTransform();
    // Anchors and pivot share the top left corner, so the anchored position is simply how far the
    // list has been scrolled.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({0, 1});
    content.SetPivot({0, 1});
    const Ref<SceneObject> cell = New<SceneObject>("Cell");
    cell->AddComponent<Image>();
    cell->SetActive(false);
    list->SetCellSize(100, 50);
    list->InitRenderList(cell);
    list->SetMaxIndex(rows);
    list->UpdateRender();
    return list;
}

/// One binding pass after the content has moved by a fifth of a row, through many rows.
std::function<void()> Scrolling(UIWrapContent& list, int rows) {
    // The position lives in the closure, so each new one starts from the top, while the list is
    // held by reference and must outlive it. Four rows fill the window: with 100 rows the position
    // returns to 0 once it passes 4800.
    return [&list, rows, at = 0.0f]() mutable {
        at += 10;
        if (at > 50.0f * (rows - 4)) at = 0;
        list.GetRectTransform().SetAnchoredPosition({0, at});
        list.UpdateRender();
    };
}

const Figure listScrolling([] {
    TestEngine engine;
    const Ref<UIWrapContent> small = MakeList(engine, 100), large = MakeList(engine, 100'000);
    const double few = SecondsPerCall(Scrolling(*small, 100));
    const double many = SecondsPerCall(Scrolling(*large, 100'000));
    ReportRatio("A binding pass of a scrolling list of 100,000 rows", many, "a list of 100 rows", few, 1.2);
    Scrolling(*large, 100'000)();  // The scratch lists reach their size.
    // A hundred passes of 10 cover 1000, or 20 rows, so the count includes cells taking on new
    // rows and not just small shifts.
    ReportAtMost("Allocations of 100 passes while scrolling 100,000 rows",
                 static_cast<double>(AllocationsIn([&, scroll = Scrolling(*large, 100'000)]() mutable {
                     for (int i = 0; i < 100; ++i) scroll();
                 })),
                 0, "allocations");
});

/// A chat line: Chinese, links, underlines and emoji codes, repeated to the length.
std::string ChatText(size_t length) {
    // The length is in bytes, and whole pieces are added until it is reached, so the text can come
    // out somewhat longer.
    std::string text;
    while (text.size() < length)
        text += "玩家<url=p1>小明</url>说：<u>今晚</u>八点{smile}<color=#ff0000>集合</color> ok ";
    return text;
}

const Figure textBuilding([] {
    // The returned closure keeps a reference to the text, so the text must be a variable that
    // outlives the timing.
    const auto build = [](const std::string& text) {
        return [&text] {
            const std::string stripped = TextTags::Strip(text);
            const auto known = [](std::string_view code) { return code == "{smile}"; };
            const auto regions =
                TextTags::ScanRegions(TextTags::ReplaceWithInner(stripped, TextTags::UnderlinePattern()),
                                      TextTags::LinkPattern(), known);
            const auto pictures = TextTags::FindPictures(
                stripped, TextTags::EmojiPattern(),
                [](std::string_view) { return std::optional<InlinePicture>(InlinePicture{}); }, 3, false);
            // Stops the program if nothing was found, since a pass that recognises no tags would
            // be quick and its time meaningless.
            if (regions.empty() || pictures.empty()) std::abort();
        };
    };
    const std::string shortText = ChatText(10'000), longText = ChatText(100'000);
    const double shortTime = SecondsPerCall(build(shortText)), longTime = SecondsPerCall(build(longText));
    // Dividing by the real sizes makes linear work come out near 1×, whereas quadratic work would
    // show about 10×.
    ReportRatio("Reading the tags of a 100 KB chat text, per byte", longTime / longText.size(),
                "of a 10 KB one", shortTime / shortText.size(), 1.2);

    // `八点` and `ok` occur in the chat text. The other two words only begin there, as a tag follows
    // `小明` and `集合`, so the filter meets both full and broken-off matches.
    const ForbiddenWords filter(ForbiddenLoader::Read(
        R"(<r><shield words="八点"/><shield words="小明说"/><shield words="ok"/><shield words="集合吧"/></r>)",
        "list"));
    const auto check = [&](const std::string& text) { return [&] { filter.GetWordsText(text); }; };
    const double shortCheck = SecondsPerCall(check(shortText)), longCheck = SecondsPerCall(check(longText));
    ReportRatio("The word filter over a 100 KB text, per byte", longCheck / longText.size(),
                "over a 10 KB one", shortCheck / shortText.size(), 1.2);

    // A list the size of a real one, all Chinese, whose words share their first bytes: checking a chat line
    // should cost about what it costs with a handful of words.
    uint32_t seed = 12345;
    // The fixed seed gives the same characters in every run, with the unsigned product wrapping
    // around. The shift drops the low bits, which repeat in short cycles in such a generator.
    // Results lie from U+4E00 to U+9C1F, three bytes each in UTF-8.
    const auto character = [&seed] {
        seed = seed * 1664525 + 1013904223;
        return ToUtf8(std::u32string(1, U'\u4E00' + (seed >> 8) % 20'000));
    };
    std::string list = "<r>";
    // Lengths go round through two, three and four characters.
    for (int word = 0; word < 20'000; ++word) {
        std::string text;
        for (int length = 2 + word % 3; length > 0; --length) text += character();
        list += "<shield words=\"" + text + "\"/>";
    }
    const ForbiddenWords large(ForbiddenLoader::Read(list + "</r>", "list"));
    // Drawn from the same sequence after the words, 600 bytes in all.
    std::string line;
    for (int at = 0; at < 200; ++at) line += character();
    const double fewWords = SecondsPerCall([&] { filter.GetWordsText(line); });
    const double manyWords = SecondsPerCall([&] { large.GetWordsText(line); });
    // The second filter holds 5,000 times as many words, so a search that tried them one by one
    // would far exceed the limit of 3.
    ReportRatio("The word filter over a 200-character Chinese line, 20,000 Chinese words", manyWords,
                "4 words", fewWords, 3);
});

}  // namespace
}  // namespace zorb
