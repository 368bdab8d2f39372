// The file-format reference in docs/file-format.md is written from the live type descriptions: every
// class that a scene, template or data asset can name, with the fields that files write, and every
// built-in shader with its properties and keywords. This test writes it again and fails when the
// committed copy differs; `make reference` (ZORB_UPDATE_REFERENCE=1) replaces the committed copy.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/Program.h"
#include "engine/assets/BuiltInFiles.h"
#include "engine/base/Enum.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/ShaderDefinition.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace zorb {
namespace {

/// A default as a file would write it, short enough for a table cell.
std::string Shown(const Value& value) {
    // A visitor with an overload for each kind of value that Value::Data() can hold. Lists and
    // records pass themselves back to std::visit, so a nested value is written by the same rules
    // at any depth.
    struct Show {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(int64_t number) const { return fmt::format("{}", number); }
        std::string operator()(double number) const {
            // The number is narrowed to float first, because a float field widened to double would
            // show its rounding: 0.1f would read 0.10000000149011612 instead of 0.1. Infinity and
            // NaN have no form in JSON and are shown as null.
            return std::isfinite(number) ? fmt::format("{}", static_cast<float>(number)) : "null";
        }
        std::string operator()(const std::string& text) const { return Json::Write(text); }
        std::string operator()(const Vector2& v) const { return fmt::format("[{}, {}]", v.x, v.y); }
        std::string operator()(const Vector3& v) const { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }
        std::string operator()(const Vector4& v) const {
            return fmt::format("[{}, {}, {}, {}]", v.x, v.y, v.z, v.w);
        }
        std::string operator()(const Quaternion& q) const {
            return fmt::format("[{}, {}, {}, {}]", q.x, q.y, q.z, q.w);
        }
        std::string operator()(const Color& c) const {
            return fmt::format("[{}, {}, {}, {}]", c.r, c.g, c.b, c.a);
        }
        std::string operator()(EnumValue value) const {
            return Json::Write(value.type->NameOf(value.number));
        }
        std::string operator()(const Ref<Object>& object) const {
            // A cast of a null pointer gives null, so it does no harm that the check for an empty
            // reference comes after it.
            const auto* named = dynamic_cast<const EngineObject*>(object.Get());
            if (!object) return "null";
            return named && !named->Name().empty() ? fmt::format("the built-in \"{}\"", named->Name())
                                                   : "an object of its own";
        }
        std::string operator()(const Value::List& items) const {
            std::vector<std::string> shown;
            for (const Value& item : items) shown.push_back(std::visit(*this, item.Data()));
            return fmt::format("[{}]", fmt::join(shown, ", "));
        }
        std::string operator()(const Value::Record& entries) const {
            std::vector<std::string> shown;
            for (const auto& [key, item] : entries) {
                shown.push_back(fmt::format("\"{}\": {}", key, std::visit(*this, item.Data())));
            }
            // The doubled braces are literal ones in fmt, so a record with x of 1 comes out as
            // {"x": 1}.
            return fmt::format("{{{}}}", fmt::join(shown, ", "));
        }
    };
    std::string text = std::visit(Show{}, value.Data());
    // The limit counts bytes: 72 stay whole, while 73 are cut to the first 68 and the four of "
    // ...", which makes 72 again.
    if (text.size() > 72) text = text.substr(0, 68) + " ...";
    // A bare pipe would end the table cell in Markdown. The escape comes after the cut, so that
    // the cut cannot part a backslash from its pipe.
    return "`" + ReplaceAll(text, "|", "\\|") + "`";
}

/// The saved members of a fresh instance, or none where the class makes none by itself.
Value DefaultsOf(const TypeInfo& type) {
    // A type outside the Object family gives its defaults by itself; the classes below need a live
    // instance to read them from.
    if (!type.IsA(TypeOf<Object>())) return type.Defaults();
    // The empty value means "no defaults known": Class() then leaves the Default column blank.
    if (type.IsAbstract()) return {};
    try {
        if (type.IsA(TypeOf<Component>())) {
            // A component lives on a scene object, so a temporary one is made to hold it.
            const Ref<SceneObject> holder = New<SceneObject>("defaults");
            // A transform of another class takes the place of the plain one.
            Ref<Component> component = &type == &TypeOf<Transform>() ? Ref<Component>(&holder->GetTransform())
                                                                     : holder->AddComponent(type);
            // Where adding gave no component, the holder's own transform is looked at instead.
            if (!component) component = &holder->GetTransform();
            // Save reads the members of this type, so the instance must really be of it. If the
            // fallback above found only a plain transform for some other class, the result stays
            // empty.
            Value saved = component->GetType().IsA(type) ? type.Save(component.Get()) : Value();
            // The members are saved before this, while the component is still there to read.
            EngineObject::DestroyImmediate(holder);
            return saved;
        }
        const Ref<Object> object = type.Create();
        Value saved = type.Save(object.Get());
        if (auto* engineObject = dynamic_cast<EngineObject*>(object.Get())) {
            EngineObject::DestroyImmediate(Ref<EngineObject>(engineObject));
        }
        return saved;
    } catch (const std::exception&) {
        return {};  // Not available in this build: it has no defaults to show.
    }
}

// Builds the whole page as one string. Class() returns the section of a type and, as a side
// effect, notes in the two maps which enumerations and records its fields use; Text() writes those
// out afterwards. One writer is meant for one page, since the enumerations it has noted stay.
class FileReferenceWriter {
public:
    // The order of the steps matters: the classes are written first, then the records they name,
    // and the enumerations last, because records can add enumerations too.
    std::string Text() {
        // The list is copied and sorted by name, so that the page does not depend on the order in
        // which types were registered.
        std::vector<const TypeInfo*> classes(TypeInfo::All().begin(), TypeInfo::All().end());
        std::ranges::sort(classes, {}, &TypeInfo::Name);
        std::string components, others;
        for (const TypeInfo* type : classes) {
            (type->IsA(TypeOf<Component>()) ? components : others) += Class(*type);
        }
        std::string records;
        // A record may name further records, which the loop then reaches too.
        for (std::set<std::string> done; !pendingRecords_.empty();) {
            const TypeInfo* record = pendingRecords_.begin()->second;
            // The entry goes before Class() runs, since that call may add records whose names sort
            // earlier, and begin() would then be another entry.
            pendingRecords_.erase(pendingRecords_.begin());
            // A record can be queued again after it was written. If A names B and B names A,
            // writing B puts A back; the insert then fails, A is dropped and the loop ends.
            // Without this set it would never end.
            if (done.insert(record->Name()).second) records += Class(*record);
        }
        std::string enumerations;
        for (const auto& [name, enumeration] : enumerations_) {
            std::vector<std::string> entries;
            for (const EnumInfo::Entry& entry : enumeration->Entries()) {
                entries.push_back(fmt::format("`{}` ({})", entry.name, entry.number));
            }
            if (entries.empty()) entries.push_back("a number, none of which has a name");
            enumerations += fmt::format("- **{}**: {}\n", name, fmt::join(entries, ", "));
        }
        // The text is a format string: single braces take the five arguments in order, and braces
        // meant for the page are doubled.
        return fmt::format(
            "# File format reference\n\n"
            "Written from the engine's own type descriptions by `make reference`; a test fails while this "
            "copy "
            "differs. `docs/assets.md` explains the files and the JSON form of each kind of value; this page "
            "lists what each class takes.\n\n"
            "A field is given by the name in its table, which is not always the name that scripts use: a "
            "script's `Camera.clearFlags` is the file's `clearMode`. A class has the fields of its base as "
            "well. "
            "A field that is left out keeps its default. An enumeration takes a value's name or its "
            "number.\n\n"
            "## Components\n\nNamed by `\"type\"` in an entry of an object's `\"components\"`. A field "
            "that is itself called `type` (a Light's) goes in the entry's record `\"fields\"`, which may "
            "hold any of its fields: `{{\"type\": \"Light\", \"fields\": {{\"type\": \"Spot\"}}}}`.\n{}\n"
            "## Other classes\n\nAssets, and the classes that a data asset (`.asset`) names by its "
            "`\"type\"`.\n{}\n"
            "## Records\n\nValues written as `{{field: value, ...}}`.\n{}\n"
            "## Enumerations\n\n{}\n"
            "## Built-in shaders\n\nNamed by a material's `\"shader\"`. Properties go in its `\"values\"` "
            "and "
            "`\"textures\"`; keywords in its `\"keywords\"`.\n{}",
            components, others, records, enumerations, Shaders());
    }

private:
    // Writes one section, and fills enumerations_ and pendingRecords_ on the way, so it must run
    // before Text() writes out either map.
    std::string Class(const TypeInfo& type) {
        std::string text = fmt::format("\n### {}\n\n", type.Name());
        std::vector<std::string> notes;
        if (type.Base() && type.Base() != &TypeOf<Object>()) {
            notes.push_back(fmt::format("Also has the fields of {}.", type.Base()->Name()));
        }
        if (type.IsA(TypeOf<Object>()) && type.IsAbstract()) {
            notes.push_back("A base of other classes: no file names it.");
        }
        if (!notes.empty()) text += fmt::format("{}\n\n", fmt::join(notes, " "));

        const Value defaults = DefaultsOf(type);
        std::string rows;
        for (const auto& member : type.Members()) {
            // Inherited members are left out here, because the note above sends the reader to the
            // base. A member that cannot be written, or is not saved, is nothing a file could set.
            if (!member->saved || !member->writable || &member->DeclaringType() != &type) continue;
            const FieldKind kind = member->Kind();
            if (kind.enumeration) enumerations_.emplace(kind.enumeration->Name(), kind.enumeration);
            // This may queue a record that already has its section; the set in Text() sorts that
            // out.
            if (kind.record) pendingRecords_.emplace(kind.record->Name(), kind.record);
            // Without a record of defaults there is nothing to search, and the cell stays blank.
            // That differs from a default that is null, which is shown as such.
            const Value* value = defaults.If<Value::Record>() ? defaults.Find(member->name) : nullptr;
            rows += fmt::format("| `{}` | {} | {} |\n", member->name, kind.name, value ? Shown(*value) : "");
        }
        if (rows.empty()) return text + "No fields of its own.\n";
        return text + "| Field | Kind | Default |\n|---|---|---|\n" + rows;
    }

    // Takes the names from the paths of the built-in files, then reads each shader's definition
    // for its properties and keywords.
    static std::string Shaders() {
        std::vector<std::string> names;
        for (const BuiltInFile& file : BuiltInFiles()) {
            if (file.path.starts_with("Shaders/") && file.path.ends_with(".shader")) {
                // Cuts the 8 characters of "Shaders/" and the 7 of ".shader": "Shaders/Lit.shader"
                // has 18, which leaves 3 from position 8, "Lit".
                names.emplace_back(file.path.substr(8, file.path.size() - 8 - 7));
            }
        }
        std::ranges::sort(names);
        std::string text;
        for (const std::string& name : names) {
            const Ref<Shader> shader = Shader::Find(name);
            if (!shader) continue;
            const ShaderDefinition& definition = shader->Definition();
            text += fmt::format("\n### {}\n\n", definition.name);
            std::string rows;
            for (const ShaderProperty& property : definition.properties) {
                std::string kind, value;
                switch (property.kind) {
                    case ShaderValue::Kind::Texture:
                        kind = property.cube ? "cube texture" : "texture";
                        value = property.texture.empty() ? "" : fmt::format("`{}`", property.texture);
                        break;
                    case ShaderValue::Kind::Vector:
                        kind = "colour or vector";
                        value = Shown(Value(property.value));
                        break;
                    // A plain number is kept in the x of the property's vector.
                    default: kind = "number"; value = Shown(Value(static_cast<double>(property.value.x)));
                }
                rows += fmt::format("| `{}` | {} | {} |\n", property.id.Name(), kind, value);
            }
            text +=
                rows.empty() ? "No properties.\n" : "| Property | Kind | Default |\n|---|---|---|\n" + rows;
            // Several passes can use the same keyword; the set lists it once and keeps the names
            // in order.
            std::set<std::string> keywords;
            for (const ShaderTechnique& technique : definition.techniques) {
                for (const ShaderPass& pass : technique.passes) {
                    for (const ShaderId& keyword : pass.keywords) keywords.insert(keyword.Name());
                }
            }
            // The separator closes one code span and opens the next, so each keyword gets a span
            // of its own.
            if (!keywords.empty()) text += fmt::format("\nKeywords: `{}`\n", fmt::join(keywords, "`, `"));
        }
        return text;
    }

    // Keyed by name, so that the page lists them in alphabetical order and a type used by many
    // fields appears once.
    std::map<std::string, const EnumInfo*> enumerations_;
    // Records still to be written. Text() empties this map while Class() may add to it.
    std::map<std::string, const TypeInfo*> pendingRecords_;
};

// Reads the bytes as they are, line endings included. A file that cannot be opened gives an empty
// text, so the comparison fails instead of throwing.
std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class FileReferenceTest : public EngineTest {};

TEST_F(FileReferenceTest, CommittedReferenceMatchesTheTypeDescriptions) {
    // Text() lists what TypeInfo::All() holds at that moment, so the types have to be registered
    // first.
    RegisterEveryType();
    const std::string path = SourcePath("docs/file-format.md");
    const std::string text = FileReferenceWriter().Text();
    // The variable counts as soon as it is set, whatever its value. The stream is a temporary that
    // closes at the end of this statement, so the comparison at the end already reads the new
    // page.
    if (std::getenv("ZORB_UPDATE_REFERENCE")) std::ofstream(path, std::ios::binary) << text;
    log.TakeErrors();  // Classes of the start-up host complain of the game folder that a test lacks.

    // The page holds what a newcomer looks for first.
    EXPECT_TRUE(Contains(text, "### Camera\n")) << "a component";
    // These checks look at the new text and not at the committed copy, so they can still fail in a
    // run that replaces the copy, where the last comparison has nothing left to find.
    EXPECT_TRUE(Contains(text, "| `clearMode` | CameraClearMode | `\"Skybox\"` |"))
        << "a field and its default";
    EXPECT_TRUE(Contains(text, "`Skybox` (")) << "an enumeration's values";
    EXPECT_TRUE(Contains(text, "### Lit\n")) << "a built-in shader";
    EXPECT_TRUE(Contains(text, "| `_Color` |")) << "its properties";
    // A plain true or false keeps two whole pages out of the failure message, which EXPECT_EQ
    // would print.
    EXPECT_TRUE(ReadText(path) == text) << "docs/file-format.md is out of date: run `make reference`";
}

}  // namespace
}  // namespace zorb
