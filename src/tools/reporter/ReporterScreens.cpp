// The drawing side of the log viewer: tool bar, list, detail area, graph and information pages, with their
// presses and drags. All that they show and change is the viewer's own state.

#include <algorithm>
#include <optional>

#include "core/common/CommonTools.h"
#include "engine/device/Input.h"
#include "engine/device/PointerArbiter.h"
#include "engine/device/Screen.h"
#include "engine/graphics/SystemInfo.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "tools/reporter/Reporter.h"

namespace zorb {
namespace {

GuiStyle Styled(const Ref<Texture2D>& image, int fontSize, Alignment alignment,
                Color background = Color::clear) {
    GuiStyle style;
    style.image = image;
    style.fontSize = fontSize;
    style.alignment = alignment;
    style.background = background;
    return style;
}

GuiContent Content(const Ref<Texture2D>& image, std::string tooltip) {
    return {.image = image, .tooltip = std::move(tooltip)};
}

/// Pixels that a press must travel to become a drag, which scrolls and presses no button.
constexpr float dragThreshold = 10;

/// Whether the press of the viewer's draw under way has become a drag. Set by `OnGUIDraw` before it draws.
bool pressIsDrag = false;

/// A button that a tap presses and a drag over it does not.
bool TapButton(const Rect& place, std::string_view text, const GuiStyle& style) {
    // The button is called first, so it is drawn during a drag as well; with the test in front it
    // would vanish while the page scrolls.
    return Gui::Button(place, text, style) && !pressIsDrag;
}

/// A button with the content's picture and tooltip, or with the words when the resource has no picture.
bool IconButton(const Rect& place, const GuiContent& content, std::string_view words, const GuiStyle& style) {
    // The style's picture marks a switch that is on; the button's own picture stands over it.
    if (content.image && style.image) Gui::DrawTexture(place, *style.image);
    if (content.image) return Gui::Button(place, content, style) && !pressIsDrag;
    return Gui::Button(place, {.text = std::string(words), .tooltip = content.tooltip}, style) &&
           !pressIsDrag;
}

void Icon(const Rect& place, const Ref<Texture2D>& image) {
    if (image) Gui::DrawTexture(place, *image);
}

/// An icon that explains itself when the pointer rests on it.
void Icon(const Rect& place, const GuiContent& content, const GuiStyle& style) {
    // Without a picture there is neither icon nor tooltip, though the callers still leave the room
    // for it.
    if (!content.image) return;
    Gui::DrawTexture(place, *content.image);
    Gui::Tooltip(content.tooltip, style);
}

/// How wide a line of text is drawn at the size, to place what follows it.
float TextWidth(std::string_view text, int fontSize) {
    // Only the font size is set for the measurement, so callers add the padding themselves.
    return Gui::CalcSize(text, {.fontSize = fontSize}).x;
}

bool IsPhone() {
    const Platform platform = Application::GetPlatform();
    return platform == Platform::Android || platform == Platform::IOS;
}

}  // namespace

// The styles and contents keep the pictures they find here, so a picture set later reaches them at
// the next rebuild.
void Reporter::initializeStyle() {
    // Half the unit, but not below the smallest font: a unit of 32 gives 16, while one of 16 would
    // give 8 and is raised to 14.
    const int fontSize = std::max(smallestFontSize, static_cast<int>(size.x / 2));
    using A = Alignment;
    styles.barStyle = Styled(images.barImage, fontSize, A::MiddleCenter, Color(0.2f, 0.2f, 0.2f, 0.9f));
    styles.buttonActiveStyle =
        Styled(images.button_activeImage, fontSize, A::MiddleCenter, Color(0.3f, 0.45f, 0.7f, 1));
    styles.nonStyle = Styled(nullptr, fontSize, A::MiddleCenter);
    styles.lowerLeftFontStyle = Styled(nullptr, fontSize, A::LowerLeft);
    styles.backStyle =
        Styled(images.even_logImage, fontSize, A::UpperLeft, Color(0.12f, 0.12f, 0.12f, 0.95f));
    styles.evenLogStyle =
        Styled(images.even_logImage, fontSize, A::MiddleLeft, Color(0.16f, 0.16f, 0.16f, 0.95f));
    styles.oddLogStyle =
        Styled(images.odd_logImage, fontSize, A::MiddleLeft, Color(0.22f, 0.22f, 0.22f, 0.95f));
    styles.logButtonStyle = Styled(nullptr, fontSize, A::MiddleLeft);
    styles.selectedLogStyle =
        Styled(images.selectedImage, fontSize, A::MiddleLeft, Color(0.2f, 0.4f, 0.65f, 1));
    styles.selectedLogFontStyle = Styled(nullptr, fontSize, A::MiddleLeft);
    styles.stackLabelStyle = Styled(nullptr, fontSize, A::UpperLeft);
    styles.stackLabelStyle.wordWrap = true;
    styles.scrollerStyle = Styled(images.barImage, fontSize, A::MiddleCenter);
    styles.searchStyle = Styled(nullptr, fontSize, A::MiddleLeft, Color(0.05f, 0.05f, 0.05f, 1));
    styles.sliderBackStyle = Styled(nullptr, fontSize, A::MiddleLeft);
    styles.sliderThumbStyle = Styled(nullptr, fontSize, A::MiddleLeft);
    // `OnGUIDraw` compares this with the unit and rebuilds when they differ. It starts at 0, which
    // no usable unit equals, so the first draw builds the styles.
    styles.builtFor = size.x;

    contents = {.clear = Content(images.clearImage, "Clear logs"),
                .collapse = Content(images.collapseImage, "Collapse logs"),
                .clearOnNewScene = Content(images.clearOnNewSceneImage, "Clear logs on new scene loaded"),
                .showTime = Content(images.showTimeImage, "Show Hide Time"),
                .showScene = Content(images.showSceneImage, "Show Hide Scene"),
                .showMemory = Content(images.showMemoryImage, "Show Hide Memory"),
                .software = Content(images.softwareImage, "Software"),
                .date = Content(images.dateImage, "Date"),
                .showFps = Content(images.showFpsImage, "Show Hide fps"),
                .info = Content(images.infoImage, "Information about application"),
                .search = Content(images.searchImage, "Search for logs"),
                .close = Content(images.closeImage, "Hide logs"),
                .user = Content(images.userImage, "User"),
                .buildFrom = Content(images.buildFromImage, "Build From"),
                .systemInfo = Content(images.systemInfoImage, "System Info"),
                .graphicsInfo = Content(images.graphicsInfoImage, "Graphics Info"),
                .back = Content(images.backImage, "Back"),
                .copy = Content(images.copyImage, "Copy"),
                .log = Content(images.logImage, "show or hide logs"),
                .warning = Content(images.warningImage, "show or hide warnings"),
                .error = Content(images.errorImage, "show or hide errors")};
}

// Measured from `downPos` in the input's own coordinates, where y grows upward. On phones a second
// finger gives no value, just as a lifted one does. `OnGUIDraw` then lets go of the area and does
// not take it up again until a new press.
std::optional<Vector2> Reporter::Drag() const {
    if (IsPhone()) {
        if (Input::TouchCount() != 1 || Input::GetTouch(0).IsOver()) return {};
        return Input::GetTouch(0).position - downPos;
    }
    if (!Input::GetMouseButton(0)) return {};
    return Input::MousePosition() - downPos;
}

// Notes the start of a press and picks the area that it will scroll. It has to run before `Drag`
// in a draw, because it sets the `downPos` that the drag is measured from. Presses that the
// arbiter does not give to the GUI are ignored.
void Reporter::HandlePress() {
    bool began = false;
    Vector2 point;
    if (IsPhone()) {
        const auto touches = Input::Touches();
        // A touch that comes from the mouse is put to the arbiter under the mouse's id, not under
        // its finger id.
        if (touches.size() == 1 && touches[0].phase == TouchPhase::Began &&
            PointerArbiter::GuiTakes(touches[0].fromMouse ? PointerArbiter::mouse : touches[0].fingerId)) {
            began = true;
            point = touches[0].position;
        }
    } else if (Input::GetMouseButtonDown(0) && PointerArbiter::GuiTakes(PointerArbiter::mouse)) {
        began = true;
        point = Input::MousePosition();
    }
    if (!began) return;
    downPos = point;
    // The input counts y from the bottom and the GUI from the top: on a screen 1000 high, y = 960
    // becomes 40, which lies in the tool bar when the unit is 32.
    pressAt_ = {point.x, static_cast<float>(Screen::Height()) - point.y};
    const float W = ScreenWidth(), H = static_cast<float>(Screen::Height()), s = size.x;
    // With a height of 1000 and a unit of 32 the tool bar takes 0 to 64, the list 64 to 750 and
    // the detail area 750 to 968. The last 32 belong to the sample bar, where a press scrolls
    // nothing unless the graph is shown, whose press area reaches down to 1000.
    const auto n = static_cast<float>(notchWidth());
    // A press chooses the one area that its drag scrolls; each starts from no drag.
    if (currentView == ReportView::Info)
        dragArea_ = DragArea::Info;
    else if (Rect{n, 0, W, 2 * s}.Contains(pressAt_))
        dragArea_ = DragArea::ToolBar;
    else if (Rect{n, 2 * s, W, 0.75f * H - 2 * s}.Contains(pressAt_))
        dragArea_ = DragArea::List;
    else if (showGraph && Rect{n, 0.75f * H, W, 0.25f * H}.Contains(pressAt_))
        dragArea_ = DragArea::Graph;
    else if (Rect{n, 0.75f * H, W, 0.25f * H - s}.Contains(pressAt_))
        dragArea_ = DragArea::Stack;
    else
        dragArea_ = DragArea::None;
    // The old drags hold what has already been applied. Left over from the last press, they would
    // make the first step of this one jump.
    dragged_ = false;
    oldDrag = oldDrag2 = oldDrag3 = oldInfoDrag = {};
    oldGraphDrag = 0;
}

void Reporter::OnGUIDraw() {
    // Brought into range before anything is measured, since presses and drawing both lay out by
    // this unit.
    if (const float unit = UsableSize(size.x); unit != size.x || size.y != size.x) size = {unit, unit};
    if (styles.builtFor != size.x) initializeStyle();
    HandlePress();
    // Once the press is over its area keeps the scroll that the drag gave it, until the next press.
    const std::optional<Vector2> held = Drag();
    if (!held) dragArea_ = DragArea::None;
    const Vector2 drag = held.value_or(Vector2());
    // Once set, this stays until the next press, so a button that reports at the release is
    // refused too, even if the pointer has come back to where it began. A move of 6 by 8 pixels
    // has length 10 and counts as a drag.
    if (held && glm::length(*held) >= dragThreshold) dragged_ = true;
    pressIsDrag = dragged_;
    // Each case applies just the movement since the last draw: with 30 pixels already applied and
    // the drag now at 42, the position changes by 12. Scrolling begins with the first pixel,
    // before the threshold is reached. The drawing methods clamp the positions, as they know the
    // size of their content.
    switch (dragArea_) {
        case DragArea::ToolBar:
            toolbarScrollPosition.x -= drag.x - oldDrag3.x;
            oldDrag3 = drag;
            break;
        case DragArea::List:
            // Upward movement is positive in the input, so the rows follow the pointer: dragging
            // up moves on to later ones.
            scrollPosition.y += drag.y - oldDrag.y;
            oldDrag = drag;
            break;
        case DragArea::Stack:
            scrollPosition2.y += drag.y - oldDrag2.y;
            oldDrag2 = drag;
            break;
        case DragArea::Graph:
            graphScrollPosition = std::max(0.0f, graphScrollPosition - (drag.x - oldGraphDrag));
            oldGraphDrag = drag.x;
            break;
        case DragArea::Info:
            // The signs differ because x grows to the right in both the input and the GUI, while y
            // is turned over.
            infoScrollPosition += Vector2(-(drag.x - oldInfoDrag.x), drag.y - oldInfoDrag.y);
            oldInfoDrag = drag;
            break;
        case DragArea::None: break;
    }
    if (currentView == ReportView::Info) return DrawInfo();
    if (currentView != ReportView::Logs) return;
    DrawToolBar();
    DrawLogs();
    // The graph stands in the place of the detail area, so just one of the two is drawn.
    if (showGraph) return DrawGraph();
    DrawStack();
}

// Measures the whole bar first, then places the buttons from left to right. The widths summed up
// here must match those handed to `next` below, or the last buttons would fall outside the
// content.
void Reporter::DrawToolBar() {
    const float W = ScreenWidth(), s = size.x;
    const auto n = static_cast<float>(notchWidth());
    const Rect area{n, 0, W, 2 * s};
    Gui::Box(area, {}, styles.barStyle);

    const float button = 2 * s;
    const float searchWidth = 7 * s;
    const int countFont = styles.nonStyle.fontSize;
    // Chosen before the buttons are drawn, so after a press on collapse the other set of numbers
    // appears from the next draw.
    const std::string counts[3] = {
        " " + std::to_string(collapse ? numOfCollapsedLogs : numOfLogs),
        " " + std::to_string(collapse ? numOfCollapsedLogsWarning : numOfLogsWarning),
        " " + std::to_string(collapse ? numOfCollapsedLogsError : numOfLogsError)};
    float groupsWidth = button;  // close
    for (const auto& count : counts) groupsWidth += s + TextWidth(count, countFont) + s;
    float fixedWidth = 4 * button;  // clear, collapse, info, copy
    const bool optional[] = {showClearOnNewSceneLoadedButton, showTimeButton, showSceneButton, showMemButton,
                             showFpsButton};
    for (const bool present : optional) fixedWidth += present ? button : 0;
    if (showSearchText) fixedWidth += searchWidth;
    // With a unit of 32 and all optional parts shown, the fixed part is 4 * 64 + 5 * 64 + 224 =
    // 800. Counts 20 pixels wide make the groups 64 + 3 * 84 = 316. With one unit as the gap the
    // content needs 1148, so a screen 1000 wide can scroll by 148.
    const float contentWidth = std::max(W, fixedWidth + groupsWidth + s);
    toolbarScrollPosition.x = std::clamp(toolbarScrollPosition.x, 0.0f, contentWidth - W);

    // No bar: it would cover the lower part of the buttons.
    Gui::BeginScrollView(area, toolbarScrollPosition, {0, 0, contentWidth, 2 * s}, false);
    float x = 0;
    // Hands out the next place and moves on, so it must be called just for the parts that are
    // really drawn.
    const auto next = [&](float width) {
        const Rect place{x, 0, width, 2 * s};
        x += width;
        return place;
    };
    const auto styleOf = [&](bool on) { return on ? styles.buttonActiveStyle : styles.nonStyle; };

    if (IconButton(next(button), contents.clear, "clear", styles.nonStyle)) clear();
    if (IconButton(next(button), contents.collapse, "collapse", styleOf(collapse))) {
        collapse = !collapse;
        calculateCurrentLog();
    }
    // The switch is tested first: when it is off, `next` is not called and the button leaves no
    // hole.
    if (showClearOnNewSceneLoadedButton &&
        IconButton(next(button), contents.clearOnNewScene, "scene clear", styleOf(clearOnNewSceneLoaded)))
        clearOnNewSceneLoaded = !clearOnNewSceneLoaded;
    // A switch that writes its current value over its own button while it is on. The flag is read
    // again after the press, so the text appears or goes at once.
    const auto overlaid = [&](bool present, bool& flag, const GuiContent& content, std::string_view words,
                              const std::string& text) {
        if (!present) return;
        const Rect place = next(button);
        if (IconButton(place, content, words, styleOf(flag))) flag = !flag;
        if (flag) Gui::Label(place, text, styles.lowerLeftFontStyle);
    };
    overlaid(showTimeButton, showTime, contents.showTime, "time",
             fmt::format("{:.1f}", Time::RealTimeSinceStartup()));
    overlaid(showSceneButton, showScene, contents.showScene, "scene", currentScene);
    overlaid(showMemButton, showMemory, contents.showMemory, "memory", fmt::format("{:.1f}", gcTotalMemory));
    overlaid(showFpsButton, showFps, contents.showFps, "fps", fpsText);

    if (showSearchText) {
        const Rect box = next(searchWidth);
        Icon({box.x, box.y + s / 2, s, s}, contents.search, styles.nonStyle);
        // Of the 7 units the picture takes one and the field 5.5, which leaves half a unit before
        // the next button.
        const std::string typed = Gui::TextField({box.x + s, box.y + s / 2, box.width - 1.5f * s, s},
                                                 filterText, styles.searchStyle);
        // The list is filtered again only when the text has changed, not at every draw.
        if (typed != filterText) {
            filterText = typed;
            calculateCurrentLog();
        }
    }
    // The rest of this draw still shows the log page; `OnGUIDraw` turns to the information page at
    // its next call.
    if (IconButton(next(button), contents.info, "info", styles.nonStyle)) currentView = ReportView::Info;
    const Rect copyPlace = next(button);
    // The words are empty because the label below is written over the button with or without a
    // picture. A press does nothing while no message is selected; otherwise the look flips with
    // each copy.
    if (IconButton(copyPlace, contents.copy, {}, styleOf(!showCopyBotton)) && selectedLog) {
        CommonTools::CopyTextToClipboard(selectedLog->condition + " \n " + selectedLog->stacktrace);
        showCopyBotton = !showCopyBotton;
    }
    Gui::Label(copyPlace, "copy", styles.nonStyle);

    // The flexible gap: the groups and the close button keep to the right end.
    x = std::max(x, contentWidth - groupsWidth);
    // The flags are held by reference, so a press changes the viewer's own switches. The order
    // must be that of `counts`, since one index serves both.
    const struct {
        bool& shown;
        const GuiContent& content;
        std::string_view words;
    } groups[] = {{showLog, contents.log, "log"},
                  {showWarning, contents.warning, "warning"},
                  {showError, contents.error, "error"}};
    for (size_t i = 0; i < 3; ++i) {
        const GuiStyle& style = styleOf(groups[i].shown);
        // Both results are stored before they are joined: `||` on the calls themselves would skip
        // the count button, and its place, after a press on the icon.
        const bool iconPressed = IconButton(next(s), groups[i].content, groups[i].words, style);
        const bool countPressed = TapButton(next(TextWidth(counts[i], countFont) + s), counts[i], style);
        if (iconPressed || countPressed) {
            groups[i].shown = !groups[i].shown;
            calculateCurrentLog();
        }
    }
    if (IconButton(next(button), contents.close, "close", styles.nonStyle)) {
        // `ReporterGUI` reads this at its next draw and goes back to its own window or button.
        show = false;
        Send("OnHideReporter");
    }
    Gui::EndScrollView();
}

// Draws just the rows in view, while the scroll content is as high as the whole list. A long log
// therefore adds no drawing work, and the scroll range still covers it.
void Reporter::DrawLogs() {
    const float W = ScreenWidth(), H = static_cast<float>(Screen::Height()), s = size.x;
    const auto n = static_cast<float>(notchWidth());
    const Rect area{n, 2 * s, W, 0.75f * H - 2 * s};
    Gui::Box(area, {}, styles.backStyle);

    const int rows = static_cast<int>(currentLog.size());
    const float total = static_cast<float>(rows) * s;
    // Clamped at each draw, because a filter can shorten the list under the old position. 100 rows
    // of 32 in an area 686 high allow 3200 - 686 = 2514.
    scrollPosition.y = std::clamp(scrollPosition.y, 0.0f, std::max(0.0f, total - area.height));
    calculateStartIndex();
    Gui::BeginScrollView(area, {0, scrollPosition.y}, {0, 0, W, std::max(total, area.height)});

    const int fit = VisibleRows();
    const int end = std::min(rows, startIndex + fit);
    const int fontSize = styles.nonStyle.fontSize;
    for (int i = startIndex; i < end; ++i) {
        const Ref<Log> log = currentLog[i];
        // Rows are placed in the content, not on the screen: row 100 is at 3200 with a unit of 32,
        // wherever the list is scrolled.
        const float y = static_cast<float>(i) * s;
        const bool selected = log == selectedLog;
        // The stripe follows the index in the filtered list, so the rows alternate whatever the
        // filters leave out.
        const GuiStyle& rowStyle = selected     ? styles.selectedLogStyle
                                   : i % 2 == 0 ? styles.evenLogStyle
                                                : styles.oddLogStyle;
        Gui::Box({0, y, W, s}, {}, rowStyle);

        // The columns on the right, from right to left.
        float right = W;
        // Takes its room from the right end: a text 40 wide with a unit of 32 needs 72, so `right`
        // goes from 1000 to 928.
        const auto column = [&](const Ref<Texture2D>& image, const std::string& text) {
            const float width = TextWidth(text, fontSize) + s;
            right -= width;
            Icon({right, y, s, s}, image);
            Gui::Label({right + s, y, width - s, s}, text, styles.selectedLogFontStyle);
        };
        // An id outside the samples gives null, and the row is then drawn without the sample's
        // columns.
        const Sample* sample = log->sampleId >= 0 && static_cast<size_t>(log->sampleId) < samples.size()
                                   ? &samples[log->sampleId]
                                   : nullptr;
        if (collapse) {
            const std::string count = std::to_string(log->count);
            const float width = TextWidth(count, fontSize) + s;
            right -= width;
            Gui::Label({right, y, width, s}, count, styles.nonStyle);
        }
        // Added from the right, so on the screen they read time, scene, memory and frame rate,
        // with the count last.
        if (sample) {
            if (showFps) column(images.showFpsImage, sample->fpsText);
            if (showMemory) column(images.showMemoryImage, fmt::format("{:.3f} mb", sample->memory));
            if (showScene) column(images.showSceneImage, sample->GetSceneName());
            if (showTime) column(images.showTimeImage, fmt::format("{:.3f}", sample->time));
        }

        // Asserts and exceptions share the picture of the errors.
        const Ref<Texture2D>& kind = log->logType == _LogType::Log       ? images.logImage
                                     : log->logType == _LogType::Warning ? images.warningImage
                                                                         : images.errorImage;
        bool pressed = IconButton({0, y, s, s}, {.image = kind}, log->logType == _LogType::Log ? "i" : "!",
                                  styles.nonStyle);
        // `|=` still calls this button after a press on the icon, so the row is drawn whole. The
        // width is held at zero or more for the case that the columns use up a narrow screen.
        pressed |= TapButton({s, y, std::max(0.0f, right - s), s}, log->condition, rowStyle);
        if (pressed) selectedLog = log;
    }
    Gui::EndScrollView();
}

// Both backgrounds are drawn even with nothing selected, so the lower quarter of the screen stays
// covered.
void Reporter::DrawStack() {
    const float W = ScreenWidth(), H = static_cast<float>(Screen::Height()), s = size.x;
    const auto n = static_cast<float>(notchWidth());
    const Rect area{n, 0.75f * H, W, 0.25f * H - s};
    Gui::Box(area, {}, styles.backStyle);
    const Rect bar{n, H - s, W, s};
    Gui::Box(bar, {}, styles.barStyle);
    if (!selectedLog) return;

    const int fontSize = styles.nonStyle.fontSize;
    // Counts the line breaks and adds one for the last line, so an empty text still gets the
    // height of one line.
    const auto lines = [](const std::string& text) {
        return static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    };
    const float conditionHeight = lines(selectedLog->condition) * (fontSize + 4);
    const float traceHeight = std::max(s, lines(selectedLog->stacktrace) * (fontSize + 4));
    // At a font size of 16 a line takes 20. With a unit of 32, one line of message and ten of
    // trace give 20 + 8 + 200 + 32 = 260, which scrolls by up to 42 in an area 218 high.
    const float viewHeight = conditionHeight + s / 4 + traceHeight + s;
    scrollPosition2.y = std::clamp(scrollPosition2.y, 0.0f, std::max(0.0f, viewHeight - area.height));
    Gui::BeginScrollView(area, scrollPosition2, {0, 0, W, std::max(viewHeight, area.height)});
    const float pad = s / 4;
    Gui::Label({pad, 0, W - pad, conditionHeight}, selectedLog->condition, styles.stackLabelStyle);
    // What the area returns is dropped, so typing in it does not reach the stored message.
    Gui::TextArea({pad, conditionHeight + s / 4, W - pad, traceHeight}, selectedLog->stacktrace,
                  styles.stackLabelStyle);
    Gui::EndScrollView();

    if (selectedLog->sampleId < 0 || static_cast<size_t>(selectedLog->sampleId) >= samples.size()) return;
    DrawSampleBar(bar, samples[selectedLog->sampleId]);
}

// Each sample takes a step of 4 pixels, a bar of 3 and a gap of 1. Strip width, visible range,
// press and bar position all use that 4, so it has to change in all of them together.
void Reporter::DrawGraph() {
    const float W = ScreenWidth(), H = static_cast<float>(Screen::Height()), s = size.x;
    const auto n = static_cast<float>(notchWidth());
    const Rect area{n, 0.75f * H, W, 0.25f * H - s};
    Gui::Box(area, {}, styles.backStyle);
    const float stripWidth = static_cast<float>(samples.size()) * 4;
    graphScrollPosition = std::clamp(graphScrollPosition, 0.0f, std::max(0.0f, stripWidth - W));

    // Limits the work to the samples in view. Scrolled by 402 on a width of 1000, these are 100 to
    // 350: the one added at the end covers the bar that is cut by the right edge.
    const int first = static_cast<int>(graphScrollPosition / 4);
    const int last = std::min(static_cast<int>(samples.size()), first + static_cast<int>(W / 4) + 1);
    float maxFps = 0, minFps = 100000, maxMemory = 0, minMemory = 100000;
    for (int i = first; i < last; ++i) {
        maxFps = std::max(maxFps, samples[i].fps);
        minFps = std::min(minFps, samples[i].fps);
        maxMemory = std::max(maxMemory, samples[i].memory);
        minMemory = std::min(minMemory, samples[i].memory);
    }
    // The press point stays fixed while the drag moves the graph beneath it, so the pick changes
    // with the scroll: 40 pixels in, at a scroll of 400, is sample 110. The sample bar lies
    // outside `area`, so a press there can scroll but picks nothing.
    if (pressed_ = area.Contains(pressAt_) && dragArea_ == DragArea::Graph; pressed_) {
        const int picked = static_cast<int>((pressAt_.x - area.x + graphScrollPosition) / 4);
        // A press beyond the last sample keeps the earlier pick.
        if (picked >= 0 && picked < static_cast<int>(samples.size())) selectedSample = picked;
    }
    // The frame rate of each sample in view as a bar, the picked one brighter.
    const float top = area.y + s, height = area.height - s;
    for (int i = first; i < last; ++i) {
        // Relative to the highest rate in view, so the scale can change as the graph scrolls: 30
        // beside a highest of 60 gives half the height. The test avoids a division by zero when
        // all the rates are 0.
        const float share = maxFps > 0 ? samples[i].fps / maxFps : 0;
        const float x = area.x + static_cast<float>(i) * 4 - graphScrollPosition;
        GuiStyle barStyle;
        barStyle.background = i == selectedSample ? Color(1, 1, 0.4f, 1) : Color(0.3f, 0.8f, 0.4f, 0.9f);
        // y grows downward here, so a bar is pushed down by the part it lacks, and all the bars
        // stand on one base line.
        Gui::Box({x, top + height * (1 - share), 3, height * share}, {}, barStyle);
    }
    const int fontSize = styles.nonStyle.fontSize;
    const std::string high = fmt::format("fps {:.1f}  mem {:.1f}", maxFps, maxMemory);
    const std::string low = fmt::format("fps {:.1f}  mem {:.1f}", minFps, minMemory);
    Gui::Label({area.x, area.y, TextWidth(high, fontSize) + s, s}, high, styles.lowerLeftFontStyle);
    Gui::Label({area.x + W / 2, area.y, TextWidth(low, fontSize) + s, s}, low, styles.lowerLeftFontStyle);

    const Rect bar{n, H - s, W, s};
    Gui::Box(bar, {}, styles.barStyle);
    // The pick is a bare index that is not tied to the samples, so it is checked against those
    // held now.
    if (selectedSample < 0 || static_cast<size_t>(selectedSample) >= samples.size()) return;
    DrawSampleBar(bar, samples[selectedSample]);
}

void Reporter::DrawSampleBar(const Rect& bar, const Sample& sample) {
    const float s = size.x;
    const int fontSize = styles.nonStyle.fontSize;
    float x = bar.x;
    // An item takes its icon, its text and one unit of gap: a text 50 wide with a unit of 32 moves
    // `x` on by 114, where the next item begins.
    const auto item = [&](const Ref<Texture2D>& image, const std::string& text) {
        Icon({x, bar.y, s, s}, image);
        const float width = TextWidth(text, fontSize) + s;
        Gui::Label({x + s, bar.y, width, s}, text, styles.lowerLeftFontStyle);
        x += s + width;
    };
    item(images.showTimeImage, fmt::format("{:.3f}", sample.time));
    item(images.showSceneImage, sample.GetSceneName());
    item(images.showMemoryImage, fmt::format("{:.3f}", sample.memory));
    item(images.showFpsImage, sample.fpsText);
}

// Builds the texts anew at each draw, so the changing values are current, then measures them,
// clamps the scroll position and draws. The measuring and the drawing must add up the same widths
// and heights.
void Reporter::DrawInfo() {
    const float W = ScreenWidth(), H = static_cast<float>(Screen::Height()), s = size.x;
    const auto n = static_cast<float>(notchWidth());
    const Rect area{n, 0, W, H};
    Gui::Box(area, {}, styles.backStyle);
    const int fontSize = styles.nonStyle.fontSize;

    struct Row {
        GuiContent icon;
        std::vector<std::string> texts;
    };
    const std::vector<Row> rows = {
        {contents.buildFrom, {buildDate}},
        {contents.systemInfo, {deviceModel, deviceType, deviceName}},
        {contents.graphicsInfo, {SystemInfo::GraphicsDeviceName(), graphicsMemorySize, maxTextureSize}},
        {{.image = images.showSceneImage},
         {fmt::format("Screen Width {}", W), fmt::format("Screen Height {}", Screen::Height())}},
        {{.image = images.showMemoryImage}, {systemMemorySize + " mb"}},
        {{.image = images.showMemoryImage},
         {fmt::format("Mem Usage Of Logs {:.3f} mb", logsMemUsage),
          fmt::format("GC Memory {:.3f} mb", gcTotalMemory)}},
        {contents.software, {SystemInfo::OperatingSystem()}},
        {contents.date, {LocalDateTime() + " - Application Started At " + logDate}},
        {{.image = images.showTimeImage}, {fmt::format("{:03.0f}", Time::RealTimeSinceStartup())}},
        {{.image = images.showFpsImage}, {fpsText}},
        {contents.user, {UserData}},
        {{.image = images.showSceneImage}, {currentScene}},
        {contents.software, {"Ravel Version = " + Application::Settings().version}},
    };
    // Each optional tool-bar button: its icon, and a toggle that shows what the button writes over itself.
    const struct {
        // A reference, so the toggle changes the very switch that `DrawToolBar` reads.
        bool& flag;
        const GuiContent& icon;
        std::string text;
    } toggles[] = {{showClearOnNewSceneLoadedButton, contents.clearOnNewScene, "clear on new scene"},
                   {showTimeButton, contents.showTime, fmt::format("{:.1f}", Time::RealTimeSinceStartup())},
                   {showSceneButton, contents.showScene, currentScene},
                   {showMemButton, contents.showMemory, fmt::format("{:.1f}", gcTotalMemory)},
                   {showFpsButton, contents.showFps, fpsText},
                   {showSearchText, contents.search, "search"}};
    // The page is laid out before it is drawn, so that its scroll range ends with its back button.
    const float rowStep = 1.25f * s, margin = s / 2;
    // The added step is the line of the heading above the toggles. With a unit of 32, 13 rows of
    // 40 and a margin of 16 put the toggles at 576, the size line at 624 and the back button at
    // 672; the page ends at 752.
    const float togglesY = margin + static_cast<float>(rows.size()) * rowStep + rowStep;
    const float sizeY = togglesY + 1.5f * s, backY = sizeY + 1.5f * s;
    const float viewHeight = backY + 2 * s + margin;
    const std::string sizeText = fmt::format("Size = {:.1f}", size.x);
    const float sizeLabelWidth = std::max(4 * s, TextWidth(sizeText, fontSize) + s / 2);
    float viewWidth = margin + sizeLabelWidth + W / 2;
    std::vector<std::vector<float>> widths;
    for (const Row& row : rows) {
        std::vector<float>& each = widths.emplace_back();
        float x = 2 * s;
        // Keeps the width for the drawing below and adds it to the line in the same step, so no
        // text is measured twice.
        for (const std::string& text : row.texts) x += each.emplace_back(TextWidth(text, fontSize) + s);
        viewWidth = std::max(viewWidth, x);
    }
    float togglesWidth = margin;
    for (const auto& toggle : toggles) togglesWidth += s + TextWidth(toggle.text, fontSize) + 2 * s;
    // Not narrower than the screen, so the upper limit of the next clamp cannot fall below zero.
    viewWidth = std::max({W, viewWidth + margin, togglesWidth + margin});
    infoScrollPosition.x = std::clamp(infoScrollPosition.x, 0.0f, viewWidth - W);
    infoScrollPosition.y = std::clamp(infoScrollPosition.y, 0.0f, std::max(0.0f, viewHeight - H));
    // No bars: the page scrolls by drags, and a bar would cover its lowest row.
    Gui::BeginScrollView(area, infoScrollPosition, {0, 0, viewWidth, std::max(viewHeight, H)}, false);

    float y = margin;
    for (size_t r = 0; r < rows.size(); ++r) {
        Icon({margin, y, s, s}, rows[r].icon, styles.nonStyle);
        float x = 2 * s;
        for (size_t t = 0; t < rows[r].texts.size(); ++t) {
            Gui::Label({x, y, widths[r][t], s}, rows[r].texts[t], styles.lowerLeftFontStyle);
            x += widths[r][t];
        }
        y += rowStep;
    }
    // `y` has moved past the last row by now and stands one step above `togglesY`.
    Gui::Label({margin, y, W, s}, "Hide or Show tool bar buttons", styles.lowerLeftFontStyle);
    // A copy, so the font size set here does not reach the skin that the other tools draw with.
    GuiStyle toggleStyle = Gui::Skin().toggle;
    toggleStyle.fontSize = fontSize;
    float x = margin;
    for (const auto& toggle : toggles) {
        Icon({x, togglesY, s, s}, toggle.icon, styles.nonStyle);
        const float width = TextWidth(toggle.text, fontSize) + 2 * s;
        const bool value = Gui::Toggle({x + s, togglesY, width, s}, toggle.flag, toggle.text, toggleStyle);
        // The toggle is drawn in either case, but its answer counts only for a tap; otherwise a
        // drag across it could switch a button on or off.
        if (!pressIsDrag) toggle.flag = value;
        x += s + width;
    }
    Gui::Label({margin, sizeY, sizeLabelWidth, s}, sizeText, styles.lowerLeftFontStyle);
    const float unit =
        Gui::HorizontalSlider({margin + sizeLabelWidth, sizeY, W / 2, s}, size.x, smallestSize, largestSize);
    // `s` was copied at the start, so the rest of this draw keeps the old layout and the new one
    // applies from the next. Rebuilding the styles here also spares `OnGUIDraw` from doing it
    // then.
    if (unit != size.x) {
        size = {unit, unit};
        initializeStyle();
    }
    if (IconButton({margin, backY, 2 * s, 2 * s}, contents.back, "back", styles.nonStyle))
        currentView = ReportView::Logs;
    Gui::EndScrollView();
}

}  // namespace zorb
