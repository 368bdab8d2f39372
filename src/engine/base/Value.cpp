/*
 * Implements checked access to a variant that holds one of fourteen kinds. The As functions go
 * through Expect, which accepts only the exact kind and otherwise reports the mismatch through
 * ThrowNot; numbers alone convert. Find and operator[] tolerate a missing key or a value that is
 * no record, while Set does not.
 */
#include "engine/base/Value.h"

#include "engine/base/Type.h"

namespace zorb {
namespace {

template <class T>
const T& Expect(const Value& value, std::string_view wanted) {
    const T* held = value.If<T>();
    if (!held) value.ThrowNot(wanted);
    return *held;
}

std::string_view KindName(const Value& value) {
    // Indexed by the variant's position, so the order must follow Value::Variant; the assertion
    // below checks only the count. Integers and doubles are both "number".
    static constexpr std::string_view names[] = {"none",        "boolean", "number",  "number",     "text",
                                                 "Vector2",     "Vector3", "Vector4", "Quaternion", "Color",
                                                 "enumeration", "object",  "list",    "record"};
    static_assert(std::size(names) == std::variant_size_v<Value::Variant>);
    if (const auto* object = value.If<Ref<Object>>(); object && *object) return (*object)->GetType().Name();
    return names[value.Data().index()];
}

}  // namespace

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(List items) : data_(std::move(items)) {}
Value::Value(Record entries) : data_(std::move(entries)) {}

bool Value::AsBool() const {
    return Expect<bool>(*this, "boolean");
}

int64_t Value::AsInteger() const {
    // Returned directly because a double cannot hold every 64-bit integer: 9007199254740993 would
    // lose its last unit.
    if (const auto* integer = If<int64_t>()) return *integer;
    return Truncate<int64_t>(AsNumber());
}

double Value::AsNumber() const {
    if (const auto* integer = If<int64_t>()) return static_cast<double>(*integer);
    return Expect<double>(*this, "number");
}

const std::string& Value::AsText() const {
    return Expect<std::string>(*this, "text");
}

const Value::List& Value::AsList() const {
    return Expect<List>(*this, "list");
}

const Value::Record& Value::AsRecord() const {
    return Expect<Record>(*this, "record");
}

const Value* Value::Find(std::string_view key) const {
    const auto* record = If<Record>();
    if (!record) return nullptr;
    // A linear search, so the first of two equal keys wins, here and in Set.
    const auto entry = std::ranges::find(*record, key, &Record::value_type::first);
    return entry == record->end() ? nullptr : &entry->second;
}

const Value& Value::operator[](std::string_view key) const {
    // Static, so the returned reference stays valid and chained lookups through a missing key also
    // end in none.
    static const Value none;
    const Value* entry = Find(key);
    return entry ? *entry : none;
}

void Value::Set(std::string_view key, Value value) {
    if (IsNone()) data_ = Record();
    auto* record = std::get_if<Record>(&data_);
    if (!record) ThrowNot("record");
    const auto entry = std::ranges::find(*record, key, &Record::value_type::first);
    if (entry == record->end()) {
        record->emplace_back(key, std::move(value));
    } else {
        entry->second = std::move(value);
    }
}

void Value::ThrowNot(std::string_view wanted) const {
    throw Error(ErrorKind::InvalidCast, "{} expected, got {}", wanted, KindName(*this));
}

bool Value::operator==(const Value& other) const {
    // The kinds must match too: integer 1 differs from double 1.0, and records with the same
    // entries in another order are unequal.
    return data_ == other.data_;
}

}  // namespace zorb
