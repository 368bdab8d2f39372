/*
 * Takes shader text apart into a definition, puts the source of each stage together from it, and
 * translates the driver's messages back to lines of the original files. The parser first sorts
 * lines into levels (top, technique, pass), then merges these from the outside in, and last
 * searches each merged pass for keywords. The position of a keyword in that list is its bit in a
 * variant, which AssembleStage relies on. The file numbers given out while parsing travel through
 * the #line markers and come back in ExplainCompileLog, so the list of files must keep its order.
 */
#include <set>

#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/graphics/ShaderDefinition.h"

namespace zorb {
namespace {

constexpr std::string_view commonFile = "Common.glsl";

// The message has only a line number; Include adds the name when the error lies in an included
// file.
[[noreturn]] void Fail(int line, std::string_view what) {
    throw Error(ErrorKind::Format, "line {}: {}", line, what);
}

// `words` is never empty, because Read drops lines without words. Apply and the error messages use
// words[0] without a check on that ground.
struct HeaderLine {
    int line;
    std::vector<std::string> words;
};

/// What one level of the file says: the top, a technique or a pass.
struct Level {
    std::vector<HeaderLine> header;
    Code shared;
    // None means that the level has no such section, so the one from an outer level stays in
    // force. A section that is there but empty still replaces the outer one.
    std::optional<Code> vertex;
    std::optional<Code> fragment;
    std::string passName;
    int line = 1;
};

// `technique` holds what stands between the technique's own line and its first pass, which all its
// passes share.
struct TechniqueLevels {
    Level technique;
    std::vector<Level> passes;
};

/// Words, with a quoted text as one word and a comment left out.
std::vector<std::string> WordsOf(std::string_view text, int line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        } else if (text.substr(at).starts_with("//")) {
            break;
        } else if (text[at] == '"') {
            const size_t end = text.find('"', at + 1);
            if (end == std::string_view::npos) Fail(line, "a quotation is not closed");
            // The quotes are dropped and spaces inside them kept, so "Render Type" is one word.
            words.emplace_back(text.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            // Only white space ends a plain word, so a comment counts only where a word could
            // begin: `a//b` is one word, while `a // b` gives just `a`.
            size_t end = at;
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
            words.emplace_back(text.substr(at, end - at));
            at = end;
        }
    }
    return words;
}

// Index 0 is the key of the line, so the first value of most lines is at 1; those of a property
// start at 3, after its name and kind.
float NumberAt(const HeaderLine& header, size_t index) {
    if (index >= header.words.size())
        Fail(header.line, fmt::format("'{}' needs more values", header.words[0]));
    const auto number = ParseNumber(header.words[index]);
    if (!number) Fail(header.line, fmt::format("'{}' is no number", header.words[index]));
    return static_cast<float>(*number);
}

// Reads a value that is either a property's name in brackets or an entry of E in any letter case.
// The brackets are tried before E matters, so callers that expect a number can use WordOf<bool>
// for the bracketed form alone.
template <class E>
StateWord WordOf(const HeaderLine& header, size_t index) {
    if (index >= header.words.size())
        Fail(header.line, fmt::format("'{}' needs more values", header.words[0]));
    const std::string& word = header.words[index];
    // "[_Cull]" gives the id "_Cull" and the number 0. "[]" is turned down here, since an empty id
    // would mean a plain number.
    if (word.size() > 2 && word.front() == '[' && word.back() == ']') {
        return {0, ShaderId(std::string_view(word).substr(1, word.size() - 2))};
    }
    if constexpr (std::is_same_v<E, bool>) {
        if (EqualsIgnoringCase(word, "On")) return {1};
        if (EqualsIgnoringCase(word, "Off")) return {0};
        Fail(header.line, fmt::format("'{}' is neither On nor Off", word));
    } else {
        for (const auto& entry : EnumOf<E>().Entries()) {
            if (EqualsIgnoringCase(entry.name, word)) return {static_cast<float>(entry.number)};
        }
        Fail(header.line, fmt::format("'{}' is no {}", word, EnumOf<E>().Name()));
    }
}

// Takes a plain number, a name, or a name with a signed offset such as "Transparent+10". Unlike
// the entries that WordOf reads, these names must match in letter case.
int QueueOf(const HeaderLine& header) {
    if (header.words.size() != 2) Fail(header.line, "'queue' takes one value");
    const std::string_view word = header.words[1];
    if (const auto number = ParseInteger(word)) return static_cast<int>(*number);
    static const std::pair<std::string_view, int> names[] = {{"Background", RenderQueue::background},
                                                             {"Opaque", RenderQueue::opaque},
                                                             {"Cutout", RenderQueue::cutout},
                                                             {"Transparent", RenderQueue::transparent},
                                                             {"Overlay", RenderQueue::overlay}};
    for (const auto& [name, queue] : names) {
        if (!word.starts_with(name)) continue;
        const std::string_view rest = word.substr(name.size());
        if (rest.empty()) return queue;
        // A plus is cut off before the number is read, but a minus stays on as its sign, so
        // "Opaque-5" adds -5. The next line insists on one of the two signs, which turns down
        // "Opaque5".
        const auto offset = ParseInteger(rest.substr(rest[0] == '+' ? 1 : 0));
        if ((rest[0] == '+' || rest[0] == '-') && offset) return queue + static_cast<int>(*offset);
    }
    Fail(header.line, fmt::format("'{}' is no queue", word));
}

// Puts the mask, or the property that supplies it, into `word`.
int ColorMaskOf(const HeaderLine& header, StateWord& word) {
    if (header.words.size() != 2) Fail(header.line, "'colormask' takes one value");
    const std::string& text = header.words[1];
    if (text.starts_with('[')) {
        word = WordOf<bool>(header, 1);
        return 0;
    }
    // Letters can only switch channels on, so writing none of them needs a form of its own.
    if (text == "0") {
        word = {0};
        return 0;
    }
    int mask = 0;
    for (const char letter : text) {
        const size_t channel = std::string_view("RGBA").find(static_cast<char>(std::toupper(letter)));
        if (channel == std::string_view::npos) Fail(header.line, fmt::format("'{}' is no colour mask", text));
        // R is at position 0 and gives 8, G 4, B 2 and A 1, so "RGB" becomes 14. A letter given
        // twice changes nothing.
        mask |= 8 >> channel;
    }
    word = {static_cast<float>(mask)};
    return 0;
}

// Works in two steps: the constructor reads all the text, and Finish builds the techniques from
// it. Inherited settings can only be resolved in the second step, when each level is complete.
class Parser {
public:
    Parser(std::string_view source, const IncludeReader& readInclude) : readInclude_(readInclude) {
        // Number 0 is kept for the shader itself, whose name Finish fills in. `files` and
        // `fileCode` grow together so that one number fits both; entry 0 of `fileCode` stays
        // empty, as the shader's own code goes into the levels.
        definition_.files.emplace_back("");
        definition_.fileCode.emplace_back();
        Include(commonFile, 1);
        Read(source);
    }

    // Moves the definition out, so it can be called only once.
    ShaderDefinition Finish() {
        // A file without technique or pass lines is one technique with one pass, made of the top
        // level alone.
        if (techniques_.empty()) techniques_.emplace_back();
        for (TechniqueLevels& levels : techniques_) Build(levels);
        // Comes after the building, because the name is noted only when Apply meets its line.
        if (!nameLine_) Fail(1, "the shader has no line 'shader \"Name\"'");
        definition_.files[0] = definition_.name;
        return std::move(definition_);
    }

private:
    void Read(std::string_view source) {
        // `level` and `section` point into vectors that move their elements as they grow. Each new
        // technique or pass therefore sets `level` anew and clears `section` before either is used
        // again.
        Level* level = &top_;
        Code* section = nullptr;
        const std::vector<std::string> lines = Split(source, "\n");
        for (size_t index = 0; index < lines.size(); ++index) {
            const int line = static_cast<int>(index) + 1;
            std::string_view text = lines[index];
            if (text.ends_with('\r')) text.remove_suffix(1);
            // The sign counts only in the first column; an indented one is ordinary code or a
            // header word.
            if (text.starts_with('@')) {
                const std::vector<std::string> words = WordsOf(text, line);
                const std::string& kind = words[0];
                if (kind == "@technique") {
                    // Once a pass has opened a technique by itself, no named one may follow, or it
                    // would be unclear what that pass belongs to.
                    if (!techniques_.empty() && implicitTechnique_)
                        Fail(line, "a pass stands before the first technique");
                    level = &techniques_.emplace_back().technique;
                    level->line = line;
                    section = nullptr;
                } else if (kind == "@pass") {
                    if (techniques_.empty()) {
                        techniques_.emplace_back();
                        implicitTechnique_ = true;
                    }
                    level = &techniques_.back().passes.emplace_back();
                    level->passName = words.size() > 1 ? words[1] : "";
                    level->line = line;
                    section = nullptr;
                } else if (kind == "@shared") {
                    // A second @shared in the same level adds to the first, whereas a second
                    // @vertex or @fragment starts that section afresh.
                    section = &level->shared;
                } else if (kind == "@vertex") {
                    section = &level->vertex.emplace();
                } else if (kind == "@fragment") {
                    section = &level->fragment.emplace();
                } else {
                    Fail(line, fmt::format("'{}' is no section", kind));
                }
                continue;
            }
            // After a section has begun, lines are code until the next one with @ in front, so
            // header lines must stand before the sections of their level. Blank lines are kept
            // too, which keeps the line count right.
            if (section) {
                AddCode(*section, 0, line, text);
                continue;
            }
            std::vector<std::string> words = WordsOf(text, line);
            if (!words.empty()) level->header.push_back({line, std::move(words)});
        }
    }

    /// Splits out the includes, reading each file once.
    void AddCode(Code& code, int file, int line, std::string_view text) {
        const std::string_view trimmed = Trim(text);
        // Trimming after the # also accepts "#  include". Only names in double quotes are
        // understood.
        if (trimmed.starts_with('#') && Trim(trimmed.substr(1)).starts_with("include")) {
            const size_t open = trimmed.find('"');
            const size_t close = trimmed.find('"', open + 1);
            if (open == std::string_view::npos || close == std::string_view::npos)
                Fail(line, "a bad #include");
            // The chunk marks the place and holds only the file's number. The text is put in by
            // AppendCode, so it is stored once however many passes use it.
            code.push_back({file, line, "", Include(trimmed.substr(open + 1, close - open - 1), line)});
            return;
        }
        if (code.empty() || code.back().include >= 0 || code.back().file != file ||
            code.back().line + LineCount(code.back().text) != line) {
            code.push_back({file, line, ""});
        }
        code.back().text.append(text).push_back('\n');
    }

    // Correct only because AddCode ends each line it adds with a line break.
    static int LineCount(const std::string& text) { return static_cast<int>(std::ranges::count(text, '\n')); }

    int Include(std::string_view name, int line) {
        // Starts at 1, as file 0 is the shader itself and has no name yet.
        for (size_t file = 1; file < definition_.files.size(); ++file) {
            if (EqualsIgnoringCase(definition_.files[file], name)) return static_cast<int>(file);
        }
        const std::optional<std::string> text = readInclude_(name);
        if (!text) Fail(line, fmt::format("there is no file \"{}\" to include", name));
        const int file = static_cast<int>(definition_.files.size());
        // Listed before its lines are read, so files that include each other find the number here
        // instead of recursing without end.
        definition_.files.emplace_back(name);
        definition_.fileCode.emplace_back();
        // Collected in a local, because an include among these lines can grow `fileCode` and move
        // its elements, which would leave a reference into it dangling.
        Code code;
        const std::vector<std::string> lines = Split(*text, "\n");
        for (size_t index = 0; index < lines.size(); ++index) {
            std::string_view each = lines[index];
            if (each.ends_with('\r')) each.remove_suffix(1);
            try {
                AddCode(code, file, static_cast<int>(index) + 1, each);
            } catch (const Error& error) {
                throw error.In(std::string(name));
            }
        }
        definition_.fileCode[file] = std::move(code);
        return file;
    }

    // Merges the levels of one technique into finished passes. Header lines of the top are applied
    // again for each technique, so Apply must put up with meeting the same line more than once.
    void Build(TechniqueLevels& levels) {
        ShaderTechnique& technique = definition_.techniques.emplace_back();
        PassState techniqueState;
        // The top goes first, so that a line of the technique overrides the same setting there.
        for (const Level* level : std::array<const Level*, 2>{&top_, &levels.technique}) {
            for (const HeaderLine& header : level->header) Apply(header, technique, techniqueState);
        }
        // A technique without passes still draws: it gets one nameless pass from its own sections
        // and those of the top.
        if (levels.passes.empty()) levels.passes.emplace_back();
        for (const Level& level : levels.passes) {
            ShaderPass& pass = technique.passes.emplace_back();
            pass.name = level.passName;
            pass.nameId = ShaderId(pass.name);
            // Each pass starts from a copy, so what one changes does not reach the next. Its lines
            // for queue, tag and lod still act on the technique, which has only one of each.
            pass.state = techniqueState;
            for (const HeaderLine& header : level.header) Apply(header, technique, pass.state);
            for (const Level* each : std::array<const Level*, 3>{&top_, &levels.technique, &level}) {
                // Shared code adds up, from the top down to the pass, while for the two stages the
                // innermost section wins. A technique can so hold one @vertex for several passes
                // that differ only in @fragment.
                pass.shared.insert(pass.shared.end(), each->shared.begin(), each->shared.end());
                if (each->vertex) pass.vertex = *each->vertex, pass.hasVertex = true;
                if (each->fragment) pass.fragment = *each->fragment;
            }
            if (pass.fragment.empty()) Fail(level.line, "a pass has no section @fragment");
            // Must follow the merging, since the keywords are gathered from all the code of the
            // pass.
            FindKeywords(pass);
        }
    }

    void Apply(const HeaderLine& header, ShaderTechnique& technique, PassState& state) {
        const std::string& key = header.words[0];
        const auto count = header.words.size();
        if (key == "shader") {
            if (count != 2) Fail(header.line, "'shader' takes a name in quotes");
            // The same line comes by once for each technique and is no second name; only a
            // different line is.
            if (nameLine_ && nameLine_ != header.line) Fail(header.line, "the shader is named twice");
            definition_.name = header.words[1];
            nameLine_ = header.line;
        } else if (key == "property") {
            AddProperty(header);
        } else if (key == "queue") {
            technique.queue = QueueOf(header);
        } else if (key == "tag") {
            if (count < 3) Fail(header.line, "'tag' takes a key and a value");
            // The later value of a key wins, so a technique can replace a tag of the top.
            std::erase_if(technique.tags, [&](const auto& tag) { return tag.first == header.words[1]; });
            technique.tags.emplace_back(header.words[1], header.words[2]);
        } else if (key == "lod") {
            technique.lod = static_cast<int>(NumberAt(header, 1));
        } else if (key == "blend") {
            if (count == 2 && EqualsIgnoringCase(header.words[1], "Off")) {
                state.blend = false;
                return;
            }
            // The count includes the key itself: 3 words are two factors, 5 are four.
            if (count != 3 && count != 5) Fail(header.line, "'blend' takes two or four factors");
            state.blend = true;
            state.sourceBlend = WordOf<BlendFactor>(header, 1);
            state.destinationBlend = WordOf<BlendFactor>(header, 2);
            // Set either way, so that two factors in a pass also undo the separate alpha factors
            // it inherited.
            state.separateAlphaBlend = count == 5;
            if (count == 5) {
                state.sourceAlphaBlend = WordOf<BlendFactor>(header, 3);
                state.destinationAlphaBlend = WordOf<BlendFactor>(header, 4);
            }
        } else if (key == "blendop") {
            state.blendOperation = WordOf<BlendOperation>(header, 1);
        } else if (key == "cull") {
            state.cull = WordOf<CullMode>(header, 1);
        } else if (key == "ztest") {
            state.depthTest = WordOf<Comparison>(header, 1);
        } else if (key == "zwrite") {
            state.depthWrite = WordOf<bool>(header, 1);
        } else if (key == "offset") {
            state.offsetFactor = NumberWord(header, 1);
            state.offsetUnits = NumberWord(header, 2);
        } else if (key == "colormask") {
            ColorMaskOf(header, state.colorMask);
        } else if (key == "stencil") {
            if (count != 4 && count != 6) Fail(header.line, "'stencil' takes three or five values");
            state.stencil = true;
            state.stencilReference = NumberWord(header, 1);
            state.stencilComparison = WordOf<Comparison>(header, 2);
            state.stencilOperation = WordOf<StencilOperation>(header, 3);
            // With three values the masks stay as they were inherited, or at 255 when no outer
            // level set them.
            if (count == 6) {
                state.stencilReadMask = NumberWord(header, 4);
                state.stencilWriteMask = NumberWord(header, 5);
            }
        } else {
            Fail(header.line, fmt::format("'{}' is no header line", key));
        }
    }

    // Leaves an absent value to NumberAt, which reports it.
    static StateWord NumberWord(const HeaderLine& header, size_t index) {
        if (index < header.words.size() && header.words[index].starts_with('['))
            return WordOf<bool>(header, index);
        return {NumberAt(header, index)};
    }

    void AddProperty(const HeaderLine& header) {
        if (header.words.size() < 3) Fail(header.line, "'property' takes a name and a kind");
        ShaderProperty property{.id = ShaderId(header.words[1])};
        const std::string& kind = header.words[2];
        if (kind == "float") {
            property.value.x = NumberAt(header, 3);
        } else if (kind == "color" || kind == "vector") {
            property.kind = ShaderValue::Kind::Vector;
            // "property _Tint color 1 0.5 0 1" puts words 3 to 6 into x, y, z and w.
            for (int axis = 0; axis < 4; ++axis) property.value[axis] = NumberAt(header, 3 + axis);
        } else if (kind == "texture" || kind == "cube") {
            property.kind = ShaderValue::Kind::Texture;
            property.cube = kind == "cube";
            property.value = {1, 1, 0, 0};
            property.texture =
                header.words.size() > 3 ? header.words[3] : (property.cube ? "black" : "white");
            static const std::set<std::string, std::less<>> plain = {"white", "black", "gray", "clear",
                                                                     "bump"};
            if (!plain.contains(property.texture)) {
                Fail(header.line, fmt::format("'{}' is no plain texture", property.texture));
            }
        } else {
            Fail(header.line, fmt::format("'{}' is no kind of property", kind));
        }
        // A later property of the same name takes the place of the earlier one. This also keeps
        // the properties of the top from piling up when several techniques apply them.
        std::erase_if(definition_.properties,
                      [&](const ShaderProperty& each) { return each.id == property.id; });
        definition_.properties.push_back(std::move(property));
    }

    // Lists the names that the code of a pass tests but does not define, in the order in which
    // they are first met. That order fixes the bit of each one, so variants already compiled would
    // no longer match if it changed.
    void FindKeywords(ShaderPass& pass) {
        std::vector<std::string> tested, onlyIf, defined;
        std::set<int> seen;
        // The lambda gets itself as an argument, because it cannot name itself to recurse into an
        // include.
        const auto scan = [&](const Code& code, auto& self) -> void {
            for (const CodeChunk& chunk : code) {
                if (chunk.include >= 0) {
                    // Each file is scanned once for a pass, which also ends the recursion when
                    // includes form a circle.
                    if (seen.insert(chunk.include).second) self(definition_.fileCode[chunk.include], self);
                    continue;
                }
                for (const std::string& line : Split(chunk.text, "\n"))
                    ScanDirective(line, tested, onlyIf, defined);
            }
        };
        for (const Code* code : {&pass.shared, &pass.vertex, &pass.fragment}) scan(*code, scan);
        for (const std::string& name : tested) {
            // Leaves out include guards: a file with "#ifndef NOISE" and "#define NOISE" tests the
            // name, but it is no keyword that a material could set.
            if (std::ranges::find(defined, name) != defined.end()) continue;
            // The set of keywords that are on is a uint64_t, with one bit for each.
            if (pass.keywords.size() == 64)
                throw Error(ErrorKind::Format, "a pass tests more than 64 keywords");
            pass.keywords.emplace_back(name);
            pass.keywordOnlyTested.push_back(std::ranges::find(onlyIf, name) != onlyIf.end());
        }
    }

    /// Notes the names that a directive tests, and those that the code defines itself.
    static void ScanDirective(std::string_view line, std::vector<std::string>& tested,
                              std::vector<std::string>& onlyIf, std::vector<std::string>& defined) {
        line = Trim(line);
        if (!line.starts_with('#')) return;
        // White space may stand between the # and the directive.
        line = Trim(line.substr(1));
        size_t end = 0;
        while (end < line.size() && std::isalpha(static_cast<unsigned char>(line[end]))) ++end;
        const std::string_view directive = line.substr(0, end);
        const bool conditional = directive == "if" || directive == "elif";
        if (directive == "define") {
            const std::string_view rest = Trim(line.substr(end));
            // Stops at the first character that cannot be in a name, so "#define SCALE(x)" gives
            // SCALE.
            size_t nameEnd = 0;
            while (nameEnd < rest.size() &&
                   (std::isalnum(static_cast<unsigned char>(rest[nameEnd])) || rest[nameEnd] == '_'))
                ++nameEnd;
            defined.emplace_back(rest.substr(0, nameEnd));
            return;
        }
        if (!conditional && directive != "ifdef" && directive != "ifndef") return;
        std::string_view rest = line.substr(end);
        bool afterDefined = false;
        while (!rest.empty()) {
            const char first = rest[0];
            if (!std::isalpha(static_cast<unsigned char>(first)) && first != '_') {
                if (std::isdigit(static_cast<unsigned char>(first))) {
                    // Takes the letters of a number along with it, or the "x1F" of 0x1F would pass
                    // for a name.
                    while (!rest.empty() && std::isalnum(static_cast<unsigned char>(rest[0])))
                        rest.remove_prefix(1);
                } else {
                    rest.remove_prefix(1);
                }
                continue;
            }
            size_t length = 0;
            while (length < rest.size() &&
                   (std::isalnum(static_cast<unsigned char>(rest[length])) || rest[length] == '_'))
                ++length;
            const std::string name(rest.substr(0, length));
            rest.remove_prefix(length);
            if (name == "defined") {
                // Stays set across blanks and brackets, so `defined(FOG)` and `defined FOG` are
                // read alike.
                afterDefined = true;
                continue;
            }
            // These come from AssembleStage or from the language itself and so need no variants.
            if (name == "VERTEX" || name == "FRAGMENT" || name == "GL_ES" || name.starts_with("GL_") ||
                name.starts_with("__"))
                continue;
            if (std::ranges::find(tested, name) == tested.end()) tested.push_back(name);
            // A name counts as read by value when #if or #elif uses it without `defined`. "#if
            // defined(FOG) && LIGHTS > 2" tests both names but puts only LIGHTS into `onlyIf`.
            const bool byValue = conditional && !afterDefined;
            const auto inOnlyIf = std::ranges::find(onlyIf, name);
            if (byValue && inOnlyIf == onlyIf.end()) onlyIf.push_back(name);
            afterDefined = false;
        }
    }

    // Only a reference is kept, so the reader must outlive the parser; ParseShader uses both
    // within one call.
    const IncludeReader& readInclude_;
    ShaderDefinition definition_;
    Level top_;
    std::vector<TechniqueLevels> techniques_;
    bool implicitTechnique_ = false;
    // 0 until a name is found, as lines count from 1.
    int nameLine_ = 0;
};

/// `varying` is an output of the vertex stage and an input of the fragment stage.
void AppendWithVaryings(std::string& out, std::string_view text, bool vertex) {
    constexpr std::string_view word = "varying";
    size_t at = 0;
    while (true) {
        const size_t found = text.find(word, at);
        if (found == std::string_view::npos) break;
        const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        // Only the whole word is exchanged: `varyingColor` and `my_varying` stay as they are.
        const bool whole = (found == 0 || !isName(text[found - 1])) &&
                           (found + word.size() == text.size() || !isName(text[found + word.size()]));
        out.append(text.substr(at, found - at));
        // "varying vec3 v_normal;" becomes "out vec3 v_normal;" in the vertex stage and "in vec3
        // v_normal;" in the fragment stage, so one declaration in shared code serves both.
        out.append(whole ? (vertex ? "out" : "in") : word);
        at = found + word.size();
    }
    out.append(text.substr(at));
}

// Writes chunks in order and follows includes in depth. `included` belongs to one stage and is
// passed from call to call, so that a file reached by several ways is written once.
void AppendCode(std::string& out, const ShaderDefinition& shader, const Code& code, bool vertex,
                std::vector<bool>& included) {
    for (const CodeChunk& chunk : code) {
        if (chunk.include >= 0) {
            if (included[chunk.include]) continue;
            // Marked before its code is written, so that a file that leads back to itself is not
            // entered again.
            included[chunk.include] = true;
            AppendCode(out, shader, shader.fileCode[chunk.include], vertex, included);
            continue;
        }
        fmt::format_to(std::back_inserter(out), "#line {} {}\n", chunk.line, chunk.file);
        AppendWithVaryings(out, chunk.text, vertex);
    }
}

std::string_view TypeOfProperty(const ShaderProperty& property) {
    if (property.kind == ShaderValue::Kind::Float) return "float";
    if (property.kind == ShaderValue::Kind::Vector) return "vec4";
    return property.cube ? "samplerCube" : "sampler2D";
}

}  // namespace

std::string_view ShaderTechnique::Tag(std::string_view key) const {
    for (const auto& [name, value] : tags) {
        if (name == key) return value;
    }
    return {};
}

// The first match counts, in any letter case; -1 when there is none.
int ShaderTechnique::FindPass(std::string_view name) const {
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        if (EqualsIgnoringCase(passes[pass].name, name)) return static_cast<int>(pass);
    }
    return -1;
}

// The pointer leads into `properties` and holds only as long as that vector does not change.
const ShaderProperty* ShaderDefinition::FindProperty(ShaderId id) const {
    for (const ShaderProperty& property : properties) {
        if (property.id == id) return &property;
    }
    return nullptr;
}

ShaderDefinition ParseShader(std::string_view source, const IncludeReader& readInclude) {
    Parser parser(source, readInclude);
    return parser.Finish();
}

std::string AssembleStage(const ShaderDefinition& shader, const ShaderPass& pass, bool vertex,
                          uint64_t keywords) {
    // The version has to be the first line of the source. The keywords follow at once, since all
    // code after them may test them.
    std::string out = "#version 300 es\n";
    out += vertex ? "#define VERTEX 1\n" : "#define FRAGMENT 1\n";
    for (size_t index = 0; index < pass.keywords.size(); ++index) {
        // With the keywords FOG and SHADOWS, the value 2 has only bit 1 set: SHADOWS is defined as
        // 1, and FOG as 0 if its value is read, otherwise not at all. An undefined name in #if is
        // an error in this language, while a defined one would satisfy #ifdef.
        const bool on = (keywords >> index & 1) != 0;
        if (on || pass.keywordOnlyTested[index]) {
            fmt::format_to(std::back_inserter(out), "#define {} {}\n", pass.keywords[index].Name(),
                           on ? 1 : 0);
        }
    }
    out += "precision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
    std::vector<bool> included(shader.files.size(), false);
    // The common code goes in front of the properties and the shader's own code, so both can use
    // it. Marking it as included keeps a later #include from writing it again.
    for (size_t file = 1; file < shader.files.size(); ++file) {
        if (EqualsIgnoringCase(shader.files[file], commonFile)) {
            included[file] = true;
            AppendCode(out, shader, shader.fileCode[file], vertex, included);
        }
    }
    // Moves the count back to the shader's own file; otherwise an error in the generated
    // declarations would be blamed on the file written last. All the uniforms share this one line.
    out += "#line 1 0\n";
    for (const ShaderProperty& property : shader.properties) {
        const std::string& name = property.id.Name();
        fmt::format_to(std::back_inserter(out), "uniform {} {};", TypeOfProperty(property), name);
        if (property.kind == ShaderValue::Kind::Texture) {
            // A texture _Main also brings the uniforms _Main_Tiling and _Main_Texel.
            fmt::format_to(std::back_inserter(out), " uniform vec4 {0}_Tiling; uniform vec4 {0}_Texel;",
                           name);
        }
    }
    out += '\n';
    // Both stages must declare the same pair, or they would not link. A pass with its own vertex
    // stage declares its varyings itself.
    if (!pass.hasVertex)
        out += vertex ? "out vec2 v_uv; out vec4 v_color;\n" : "in vec2 v_uv; in vec4 v_color;\n";
    AppendCode(out, shader, pass.shared, vertex, included);
    if (vertex && !pass.hasVertex) {
        // The attributes and ObjectToClip are not declared in this function, so the common or the
        // shared code has to supply them.
        out += "void main() { v_uv = a_uv; v_color = a_color; gl_Position = ObjectToClip(a_position); }\n";
    } else {
        AppendCode(out, shader, vertex ? pass.vertex : pass.fragment, vertex, included);
    }
    return out;
}

std::string ExplainCompileLog(const ShaderDefinition& shader, std::string_view log) {
    std::string explained;
    for (std::string_view line : Split(log, "\n")) {
        line = Trim(line);
        if (line.empty()) continue;
        // Some drivers put this word in front of the file number, where it would be taken for the
        // file.
        if (line.starts_with("ERROR: ")) line.remove_prefix(7);
        // "file:line(column): message", as the drivers put it.
        const size_t colon = line.find(':');
        const auto file =
            colon == std::string_view::npos ? std::nullopt : ParseInteger(line.substr(0, colon));
        std::string_view rest = colon == std::string_view::npos ? line : line.substr(colon + 1);
        size_t digits = 0;
        while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
        const auto number = ParseInteger(rest.substr(0, digits));
        if (!explained.empty()) explained += '\n';
        const int64_t fileIndex = file.value_or(-1);
        // A line without a known file and a line number, such as a summary, is kept rather than
        // lost. The -1 above stands for no file and is no valid index.
        if (!number || !HasIndex(shader.files, fileIndex)) {
            explained += line;
            continue;
        }
        rest.remove_prefix(digits);
        // Drops the column. If the bracket is never closed, find gives npos, and adding 1 wraps it
        // to 0, so nothing is cut.
        if (rest.starts_with('(')) rest.remove_prefix(std::min(rest.size(), rest.find(')') + 1));
        if (rest.starts_with(':')) rest.remove_prefix(1);
        const std::string& name = fileIndex == 0 ? shader.name : shader.files[fileIndex];
        explained += fmt::format("{}, line {}: {}", name, *number, Trim(rest));
    }
    return explained;
}

}  // namespace zorb
