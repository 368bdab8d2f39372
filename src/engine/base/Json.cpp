/*
 * Turns JSON text into a Value and a Value back into JSON text, leaving the lexing and the dumping
 * to the nlohmann library. Parsing is driven by events: the library calls the builder's handlers,
 * which keep a stack of the lists and records still open and hand a finished one to the level that
 * encloses it, until the outermost value becomes the result. Writing runs the other way: a visitor
 * copies the Value into a library document, calling itself for nested values, and that document is
 * dumped.
 */
#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace zorb::Json {
namespace {

using Document = nlohmann::ordered_json;

/// Builds a Value from the parser's events, without recursion.
class Builder final : public nlohmann::json_sax<Document> {
public:
    bool asTexts = false;
    Value result;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return asTexts ? Add(flag ? "true" : "false") : Add(flag); }
    bool number_integer(int64_t number) override {
        return asTexts ? Add(std::to_string(number)) : Add(number);
    }
    bool number_float(double number, const std::string& text) override {
        return asTexts ? Add(text) : Add(number);
    }
    bool string(std::string& text) override { return Add(std::move(text)); }
    // JSON text has no binary values, so the parser does not raise this event here; false would
    // stop it.
    bool binary(binary_t&) override { return false; }
    bool start_array(size_t) override { return Open(false); }
    bool start_object(size_t) override { return Open(true); }
    // Close runs before Add, so the finished list lands in the level around it, or in `result`
    // when it was the outermost.
    bool end_array() override { return Add(Close().list); }
    bool end_object() override { return Add(Close().record); }

    bool number_unsigned(uint64_t number) override {
        if (asTexts) return Add(std::to_string(number));
        // The library reports integers without a minus sign here. 9223372036854775807 still fits
        // and stays an integer; 9223372036854775808 does not and becomes the nearest double.
        return std::in_range<int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }

    // Chooses the slot that the next Add will fill. In {"a":1,"b":2,"a":3} the second "a" finds
    // slot 0 again, so the record ends as a=3, b=2, with "a" still first. The name is moved only
    // after `slots` has taken its copy.
    bool key(std::string& name) override {
        Level& level = levels_.back();
        const auto [slot, added] = level.slots.emplace(name, level.record.size());
        if (added) level.record.emplace_back(std::move(name), Value());
        level.slot = slot->second;
        return true;
    }

    bool parse_error(size_t, const std::string&, const Document::exception& failure) override {
        // The library's text ends with the input it last read, which may be a secret.
        std::string_view message = failure.what();
        // Cuts off the library's own tag, which looks like "[json.exception.parse_error.101] ",
        // and leaves the part with the line and column.
        message.remove_prefix(message.find("] ") + 2);
        throw Error(ErrorKind::Format, "bad JSON: {}", message.substr(0, message.find("; last read")));
    }

private:
    // One list or record that is still open. Only the member that `isRecord` selects is filled;
    // `slots` maps a key to its index in `record`, and `slot` is the index the latest key chose.
    struct Level {
        bool isRecord;
        Value::List list;
        Value::Record record;
        TextMap<size_t> slots;
        size_t slot = 0;
    };

    bool Open(bool isRecord) {
        if (levels_.size() == maxDepth) throw Error(ErrorKind::Format, "bad JSON: nested too deeply");
        levels_.push_back({isRecord});
        return true;
    }

    Level Close() {
        Level level = std::move(levels_.back());
        levels_.pop_back();
        return level;
    }

    // Puts a value where the stack says it belongs: it is the whole result when nothing is open,
    // the value of the latest key in a record, or the next item of a list.
    bool Add(Value value) {
        if (levels_.empty()) {
            result = std::move(value);
        } else if (Level& level = levels_.back(); level.isRecord) {
            level.record[level.slot].second = std::move(value);
        } else {
            level.list.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Level> levels_;
};

struct ToDocument {
    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(bool flag) const { return flag; }
    Document operator()(int64_t number) const { return number; }
    Document operator()(double number) const { return number; }
    Document operator()(const std::string& text) const { return text; }
    // Braces around plain numbers make a JSON array, so the components are written in this order
    // and without names.
    Document operator()(const Vector2& v) const { return {v.x, v.y}; }
    Document operator()(const Vector3& v) const { return {v.x, v.y, v.z}; }
    Document operator()(const Vector4& v) const { return {v.x, v.y, v.z, v.w}; }
    Document operator()(const Quaternion& q) const { return {q.x, q.y, q.z, q.w}; }
    Document operator()(const Color& c) const { return {c.r, c.g, c.b, c.a}; }
    Document operator()(EnumValue value) const { return value.type->NameOf(value.number); }

    // The throw passes through all the enclosing visits, so one object deep inside a list means
    // that nothing is written.
    Document operator()(const Ref<Object>&) const {
        throw Error(ErrorKind::NotSupported, "an object cannot be written as JSON");
    }

    Document operator()(const Value::List& items) const {
        Document list = Document::array();
        for (const Value& item : items) list.push_back(std::visit(*this, item.Data()));
        return list;
    }

    Document operator()(const Value::Record& entries) const {
        // The keys are unique already, so they are appended without the map's search for each.
        Document::object_t record;
        record.reserve(entries.size());
        for (const auto& [key, value] : entries) record.emplace_back(key, std::visit(*this, value.Data()));
        return record;
    }
};

}  // namespace

Value Parse(std::string_view text) {
    Builder builder;
    // The returned flag can be ignored, because a syntax error leaves as an exception from
    // `parse_error`.
    Document::sax_parse(text, &builder);
    return std::move(builder.result);
}

Value ParseAsTexts(std::string_view text) {
    Builder builder;
    builder.asTexts = true;
    Document::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string Write(const Value& value, int indent) {
    // Bytes that are not valid UTF-8 are written as the replacement character instead of making
    // the dump throw.
    return std::visit(ToDocument(), value.Data())
        .dump(indent, ' ', false, Document::error_handler_t::replace);
}

}  // namespace zorb::Json
