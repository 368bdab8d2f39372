#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace zorb {

/// Anything that a described member, a message or a JSON document can hold. None by default.
class Value {
public:
    using List = std::vector<Value>;
    using Record = std::vector<std::pair<std::string, Value>>;  ///< Keeps the order of its keys.
    using Variant = std::variant<std::monostate, bool, int64_t, double, std::string, Vector2, Vector3,
                                 Vector4, Quaternion, Color, EnumValue, Ref<Object>, List, Record>;

    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Value(std::same_as<bool> auto flag) : data_(flag) {}
    Value(std::integral auto number) requires(!std::same_as<decltype(number), bool>)
        : data_(static_cast<int64_t>(number)) {}
    Value(std::floating_point auto number) : data_(static_cast<double>(number)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(std::string text);
    Value(const Vector2& vector) : data_(vector) {}
    Value(const Vector3& vector) : data_(vector) {}
    Value(const Vector4& vector) : data_(vector) {}
    Value(const Quaternion& rotation) : data_(rotation) {}
    Value(const Color& color) : data_(color) {}
    Value(EnumValue value) : data_(value) {}
    Value(List items);
    Value(Record entries);

    template <class T>
    Value(const Ref<T>& object) {
        if (object) data_ = Ref<Object>(object.Identity());
    }

    const Variant& Data() const { return data_; }

    /// Null unless the value holds exactly a T.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&data_);
    }

    bool IsNone() const { return If<std::monostate>(); }
    bool IsNumber() const { return If<int64_t>() || If<double>(); }

    // These throw when the value is of another kind. Either kind of number reads as the other.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Record& AsRecord() const;

    /// A record's entry; null when it is missing or this is no record.
    const Value* Find(std::string_view key) const;

    /// A record's entry; none when it is missing or this is no record.
    const Value& operator[](std::string_view key) const;

    /// Replaces or appends a record's entry. None becomes a record first.
    void Set(std::string_view key, Value value);

    /// Throws "<wanted> expected, got <what this holds>".
    [[noreturn]] void ThrowNot(std::string_view wanted) const;

    bool operator==(const Value& other) const;

private:
    Variant data_;
};

}  // namespace zorb
