/*
 * Reads a text script of input, one entry a line, and plays it back by frame number. `Parse` cuts
 * each line into words with a `LineReader`, lets `EventsOf` build the events and sorts the entries
 * by frame. `InjectUpTo` then walks that list once, front to back, and passes the entries that are
 * due to `Input` or, for a memory warning, to `Application`. Mistakes in the text are reported
 * with their line while parsing, before anything is replayed.
 */
#include "engine/device/InputReplay.h"

#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"

namespace zorb {
namespace {

using Kind = InputEvent::Kind;

// Being `[[noreturn]]`, it can end `Button` and `EventsOf` without a return value after it.
[[noreturn]] void Fail(int line, std::string_view what) {
    throw Error(ErrorKind::Format, "line {}: {}", line, what);
}

// Takes values off the front of one line; each call goes on where the last one stopped. It only
// views the text, which must outlive it.
class LineReader {
public:
    LineReader(std::string_view text, int line) : rest_(text), line_(line) {}

    std::string_view Word() {
        rest_ = Trim(rest_);
        if (rest_.empty()) Fail(line_, "a value is missing");
        // Without a blank after it the word runs to the end of the line: the search gives `npos`,
        // which `min` cuts to the size.
        const size_t end = std::min(rest_.find_first_of(" \t"), rest_.size());
        const std::string_view word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return word;
    }

    float Number() {
        const std::string_view word = Word();
        const auto number = ParseNumber(word);
        // Tests the float that is returned, so a value that is not finite fails here with its line
        // and not later in `Input::Inject`.
        if (!number || !IsFinite(static_cast<float>(*number)))
            Fail(line_, fmt::format("'{}' is no number", word));
        return static_cast<float>(*number);
    }

    int Integer() {
        const std::string_view word = Word();
        const auto number = ParseInteger(word);
        // Serves for frames and fingers. The bounds keep the value within an `int` and rule out
        // the negative fingers that `Inject` refuses.
        if (!number || *number < 0 || *number > 1'000'000'000)
            Fail(line_, fmt::format("'{}' is no count", word));
        return static_cast<int>(*number);
    }

    Vector2 Point() {
        const float x = Number();
        return {x, Number()};
    }

    int Button() {
        const std::string_view word = Word();
        if (word == "left" || word == "0") return 0;
        if (word == "right" || word == "1") return 1;
        if (word == "middle" || word == "2") return 2;
        Fail(line_, fmt::format("'{}' is no mouse button", word));
    }

    /// The rest of the line, without the quotes around it.
    std::string Text() {
        std::string_view text = Trim(rest_);
        // Takes off one outer pair of quotes, which keeps blanks inside them. A lone quote stays
        // as text, and an empty pair fails below.
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
            text = text.substr(1, text.size() - 2);
        if (text.empty()) Fail(line_, "the text is missing");
        rest_ = {};
        return std::string(text);
    }

    // Called after the last value, so a line with words left over is an error rather than half
    // read.
    void End() {
        if (!Trim(rest_).empty()) Fail(line_, fmt::format("'{}' is too much", Trim(rest_)));
    }

private:
    std::string_view rest_;
    int line_;
};

std::vector<InputEvent> EventsOf(std::string_view kind, LineReader& reader, int line) {
    if (kind == "move") return {{.kind = Kind::MouseMove, .position = reader.Point()}};
    if (kind == "down" || kind == "up")
        return {{.kind = kind == "down" ? Kind::MouseDown : Kind::MouseUp, .index = reader.Button()}};
    if (kind == "click") {
        const Vector2 point = reader.Point();
        // The button events leave out the index, whose default of 0 is the left button.
        return {
            {.kind = Kind::MouseMove, .position = point}, {.kind = Kind::MouseDown}, {.kind = Kind::MouseUp}};
    }
    if (kind == "wheel") return {{.kind = Kind::Wheel, .position = reader.Point()}};
    if (kind == "touch") {
        const int finger = reader.Integer();
        return {{.kind = Kind::TouchMove, .position = reader.Point(), .index = finger}};
    }
    if (kind == "lift") return {{.kind = Kind::TouchEnd, .index = reader.Integer()}};
    if (kind == "key") {
        const std::string_view name = reader.Word();
        const auto key = EnumOf<Key>().Find(name);
        // `None` is refused here because `Inject` would throw for it only during the replay,
        // without the line.
        if (!key || *key == static_cast<int>(Key::None)) Fail(line, fmt::format("'{}' is no key", name));
        const std::string_view state = reader.Word();
        if (state != "down" && state != "up") Fail(line, fmt::format("'{}' is neither down nor up", state));
        return {{.kind = state == "down" ? Kind::KeyDown : Kind::KeyUp, .key = static_cast<Key>(*key)}};
    }
    if (kind == "text") return {{.kind = Kind::Text, .text = reader.Text()}};
    Fail(line, fmt::format("'{}' is no event", kind));
}

}  // namespace

InputReplay InputReplay::Parse(std::string_view text) {
    InputReplay replay;
    const std::vector<std::string> lines = Split(text, "\n");
    for (size_t index = 0; index < lines.size(); ++index) {
        // Blank and comment lines count too, so the number matches the one in an editor.
        const int line = static_cast<int>(index) + 1;
        std::string_view content = lines[index];
        // A text may hold '#', so only a comment that starts the line or follows other events goes.
        if (const size_t hash = content.find('#');
            hash != std::string_view::npos && !Contains(content.substr(0, hash), " text ")) {
            // `5 key A down # jump` loses its comment, while `5 text a#b` keeps all of it.
            content = content.substr(0, hash);
        }
        if (Trim(content).empty()) continue;
        LineReader reader(content, line);
        const int frame = reader.Integer();
        if (frame < 1) Fail(line, "frames count from 1");
        const std::string kind(reader.Word());
        if (kind == "lowmemory") {
            reader.End();
            // The event is only a filler; the flag makes `InjectUpTo` raise the warning and leave
            // the event unread.
            replay.events_.push_back({frame, {}, true});
            continue;
        }
        std::vector<InputEvent> events = EventsOf(kind, reader, line);
        reader.End();
        for (InputEvent& event : events) replay.events_.push_back({frame, std::move(event)});
    }
    // Lines may come in any order of frames, but `InjectUpTo` needs them ascending. The sort is
    // stable, so a click's move, press and release stay in sequence.
    std::ranges::stable_sort(replay.events_, {}, &Entry::frame);
    return replay;
}

void InputReplay::InjectUpTo(int frame) {
    // After a call for frame 4, a call for 7 hands over 5, 6 and 7; a call for an earlier frame
    // does nothing.
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        // Moves on before handing over, so an entry is not repeated even if the call throws.
        const Entry& entry = events_[next_++];
        if (entry.lowMemory) {
            Application::ReportLowMemory();
        } else {
            Input::Inject(entry.event);
        }
    }
}

}  // namespace zorb
