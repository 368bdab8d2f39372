/*
 * Converts between script tables and protobuf messages by reflection, working from descriptors at
 * run time instead of generated accessors. ReadMessage starts a MessageReader at depth 0, which
 * matches string keys to fields and makes a further reader for an inner message or map entry, so
 * the recursion follows the table. PushMessage goes the other way through free functions that call
 * it again for inner messages. Both directions rely on stack positions: a reader finds its value
 * at the top and leaves it there, and a pusher adds one value.
 */
#include "script/modules/ProtobufTables.h"

#include <google/protobuf/message.h>

#include "engine/base/Strings.h"
#include "script/Convert.h"

namespace zorb {
namespace {

using google::protobuf::Message;
using google::protobuf::Reflection;
using Field = google::protobuf::FieldDescriptor;

/// A table that holds itself would otherwise be encoded without end. The parser has the same limit.
constexpr int deepestMessage = 100;

/// Stores script values in one message.
class MessageReader {
public:
    MessageReader(LuaStack& stack, Message& message, int depth)
        : stack_(stack), message_(message), fields_(*message.GetReflection()), depth_(depth) {
        // The outermost message has depth 0, so depth 100 still passes and 101 throws. A map entry
        // takes a level too: a message inside a map is two deeper than the message that has the
        // map.
        if (depth > deepestMessage) throw Error(ErrorKind::Argument, "the table is nested too deeply");
    }

    void ReadTable() {
        ForEachEntry([&] {
            // Field names are strings, so a list given where a message is wanted fails here at its
            // first number key.
            if (stack_.Kind(-2) != LuaKind::String) stack_.ThrowNot(-2, "a field's name");
            const auto name = stack_.Get<std::string>(-2);
            const Field* field = message_.GetDescriptor()->FindFieldByName(name);
            if (!field)
                throw Error(ErrorKind::Argument, "{} has no field \"{}\"", message_.GetTypeName(), name);
            // Each nested table adds its field's name while the error passes outwards, so a
            // failure deep inside ends up with the names of the fields that lead to it.
            try {
                ReadField(*field);
            } catch (const Error& error) {
                throw error.In(name);
            }
        });
    }

private:
    /// Visits the table at the top, with each key and then its value on the stack.
    void ForEachEntry(auto visit) {
        if (stack_.Kind(-1) != LuaKind::Table) stack_.ThrowNot(-1, "table");
        // The nil key starts the traversal. The pop drops the value but keeps the key, from which
        // NextEntry finds the next one, so a visit must leave the stack as it found it.
        for (stack_.PushNil(); stack_.NextEntry(-2); stack_.Pop()) visit();
    }

    void ReadField(const Field& field) {
        // Must come before the list branch: a map counts as repeated in protobuf, but its table
        // has arbitrary keys and no list order.
        if (field.is_map()) return ForEachEntry([&] { ReadMapEntry(field); });
        // Setting a second member of a oneof clears the first without a word. As table order is
        // not fixed, the survivor would be arbitrary, so two members are an error.
        if (field.containing_oneof() && fields_.HasOneof(message_, field.containing_oneof())) {
            throw Error(ErrorKind::Argument, "another field of {} is set too",
                        field.containing_oneof()->name());
        }
        if (!field.is_repeated()) return ReadValue(field);
        // The pop after an item brings the list back to the top, where the next -1 looks for it.
        // Items are added to what the message already has.
        for (size_t item = 0, count = stack_.CheckListSize(-1); item < count; ++item) {
            stack_.PushListItem(-1, item);
            ReadValue(field);
            stack_.Pop();
        }
    }

    // Protobuf stores a map as repeated entry messages with a key and a value field. The value is
    // at the top already. The key lies below it and has to stay for the traversal, so a copy goes
    // to the top, where ReadValue looks, and is popped again.
    void ReadMapEntry(const Field& field) {
        MessageReader entry(stack_, *fields_.AddMessage(&message_, &field), depth_ + 1);
        entry.ReadValue(*field.message_type()->map_value());
        stack_.PushCopy(-2);
        entry.ReadValue(*field.message_type()->map_key());
        stack_.Pop();
    }

    /// Sets the field to the value at the top, or appends that to a repeated one.
    void ReadValue(const Field& field) {
        using R = Reflection;
        switch (field.cpp_type()) {
            case Field::CPPTYPE_INT32: return Store(field, &R::SetInt32, &R::AddInt32, Narrow<int32_t>());
            case Field::CPPTYPE_UINT32: return Store(field, &R::SetUInt32, &R::AddUInt32, Narrow<uint32_t>());
            case Field::CPPTYPE_INT64:
                return Store(field, &R::SetInt64, &R::AddInt64, stack_.Get<int64_t>(-1));
            case Field::CPPTYPE_UINT64:
                return Store(field, &R::SetUInt64, &R::AddUInt64, stack_.Get<uint64_t>(-1));
            case Field::CPPTYPE_FLOAT: return Store(field, &R::SetFloat, &R::AddFloat, stack_.Get<float>(-1));
            case Field::CPPTYPE_DOUBLE:
                return Store(field, &R::SetDouble, &R::AddDouble, stack_.Get<double>(-1));
            case Field::CPPTYPE_BOOL: return Store(field, &R::SetBool, &R::AddBool, stack_.Get<bool>(-1));
            case Field::CPPTYPE_ENUM:
                return Store(field, &R::SetEnumValue, &R::AddEnumValue, EnumNumber(field));
            case Field::CPPTYPE_STRING: return Store(field, &R::SetString, &R::AddString, Text(field));
            case Field::CPPTYPE_MESSAGE: {
                // A list item gets a new message at the end of the field, and a plain field the
                // one in place. The inner table is at the top, just where the new reader expects
                // it.
                Message* inner = field.is_repeated() ? fields_.AddMessage(&message_, &field)
                                                     : fields_.MutableMessage(&message_, &field);
                return MessageReader(stack_, *inner, depth_ + 1).ReadTable();
            }
        }
    }

    // Reflection's Set and Add functions take the same parameters, so one pointer type covers both
    // and Store can choose between them at run time.
    template <class T>
    using Setter = void (Reflection::*)(Message*, const Field*, T) const;

    template <class T>
    void Store(const Field& field, Setter<T> set, Setter<T> add, T value) {
        (fields_.*(field.is_repeated() ? add : set))(&message_, &field, std::move(value));
    }

    template <class Integer>
    Integer Narrow() {
        // Goes through 64 bits so that the range is tested before the cast could cut the number:
        // 3000000000 passes for uint32_t but throws for int32_t, and -1 throws for uint32_t.
        const int64_t number = stack_.CheckInt64(-1);
        if (!std::in_range<Integer>(number)) throw Error(ErrorKind::OutOfRange, "{} is out of range", number);
        return static_cast<Integer>(number);
    }

    // Takes a value's name or its number. A number is tested for the range of int but not for
    // being a declared value, which matches PushValue: it gives the bare number where no name
    // exists.
    int EnumNumber(const Field& field) {
        if (stack_.Kind(-1) != LuaKind::String) return Narrow<int>();
        const auto name = stack_.Get<std::string>(-1);
        const auto* value = field.enum_type()->FindValueByName(name);
        if (!value) throw Error(ErrorKind::Argument, "{} has no value {}", field.enum_type()->name(), name);
        return value->number();
    }

    std::string Text(const Field& field) {
        // A bytes field may hold arbitrary data, so it skips the UTF-8 test that a protobuf string
        // has to pass.
        if (field.type() == Field::TYPE_BYTES) return std::string(AsText(stack_.CheckBytes(-1)));
        std::string text = stack_.Get<std::string>(-1);
        // Text that the conversion would alter was not valid, so it is refused instead of being
        // sent in a changed form.
        if (ToValidUtf8(text) != text) throw Error(ErrorKind::Format, "the text is not UTF-8");
        return text;
    }

    LuaStack& stack_;
    Message& message_;
    const Reflection& fields_;
    int depth_;
};

/// Pushes a plain field for an `item` of -1, and otherwise that item of a repeated one.
void PushValue(LuaStack& stack, const Message& message, const Field& field, int item = -1) {
    using R = Reflection;
    const R& fields = *message.GetReflection();
    // Picks the plain or the repeated getter by `item`, so that each type below needs one line.
    // The result is a copy, which is why messages, read by reference, do not go through it.
    const auto get = [&](auto plain, auto repeated) {
        return item < 0 ? (fields.*plain)(message, &field) : (fields.*repeated)(message, &field, item);
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return stack.Push(get(&R::GetInt32, &R::GetRepeatedInt32));
        case Field::CPPTYPE_UINT32: return stack.Push(get(&R::GetUInt32, &R::GetRepeatedUInt32));
        case Field::CPPTYPE_INT64: return stack.Push(get(&R::GetInt64, &R::GetRepeatedInt64));
        case Field::CPPTYPE_UINT64: return stack.Push(get(&R::GetUInt64, &R::GetRepeatedUInt64));
        case Field::CPPTYPE_FLOAT: return stack.Push(get(&R::GetFloat, &R::GetRepeatedFloat));
        case Field::CPPTYPE_DOUBLE: return stack.Push(get(&R::GetDouble, &R::GetRepeatedDouble));
        case Field::CPPTYPE_BOOL: return stack.Push(get(&R::GetBool, &R::GetRepeatedBool));
        case Field::CPPTYPE_STRING: return stack.Push(get(&R::GetString, &R::GetRepeatedString));
        case Field::CPPTYPE_ENUM: {
            const int number = get(&R::GetEnumValue, &R::GetRepeatedEnumValue);
            // An open enumeration can hold a number that this descriptor has no name for; the
            // script then gets the number itself.
            const auto* value = field.enum_type()->FindValueByNumber(number);
            return value ? stack.Push(value->name()) : stack.Push(number);
        }
        case Field::CPPTYPE_MESSAGE:
            return PushMessage(stack, item < 0 ? fields.GetMessage(message, &field)
                                               : fields.GetRepeatedMessage(message, &field, item));
    }
}

/// A boxed 64-bit integer equals no other as a table's key, so its digits stand for it.
void PushMapKey(LuaStack& stack, const Message& entry) {
    PushValue(stack, entry, *entry.GetDescriptor()->map_key());
    // A key of another kind stays as it was pushed.
    if (stack.Kind(-1) != LuaKind::Foreign) return;
    const int64_t key = stack.CheckInt64(-1);
    stack.Pop();
    stack.Push(std::to_string(key));
}

void PushRepeated(LuaStack& stack, const Message& message, const Field& field) {
    const Reflection& fields = *message.GetReflection();
    stack.PushNewTable();
    // Script lists start at 1, so item 0 goes to key 1. With key and value pushed, the new table
    // is at -3. Map entries take the same path but bring their own key.
    for (int item = 0, count = fields.FieldSize(message, &field); item < count; ++item) {
        if (field.is_map()) {
            const Message& entry = fields.GetRepeatedMessage(message, &field, item);
            PushMapKey(stack, entry);
            PushValue(stack, entry, *field.message_type()->map_value());
        } else {
            stack.Push(item + 1);
            PushValue(stack, message, field, item);
        }
        stack.SetEntry(-3);
    }
}

// Repeated fields, maps and scalars without presence stay in the table, even when empty or zero.
// An unset field with presence is left out unless it declares a default, which the getter then
// supplies. A oneof member is left out even so: its default would look like the chosen member, and
// reading the table back could find two set.
bool IsLeftOut(const Message& message, const Field& field) {
    if (!field.has_presence() || message.GetReflection()->HasField(message, &field)) return false;
    return !field.has_default_value() || field.containing_oneof();
}

}  // namespace

// The message is not cleared first: repeated fields grow, and a oneof that is already set makes
// another member throw.
void ReadMessage(LuaStack& stack, Message& message) {
    MessageReader(stack, message, 0).ReadTable();
}

void PushMessage(LuaStack& stack, const Message& message) {
    stack.PushNewTable();
    for (int index = 0; index < message.GetDescriptor()->field_count(); ++index) {
        const Field& field = *message.GetDescriptor()->field(index);
        if (IsLeftOut(message, field)) continue;
        // The name goes first, then one value from either branch, which puts the table at -3 for
        // SetEntry.
        stack.Push(field.name());
        field.is_repeated() ? PushRepeated(stack, message, field) : PushValue(stack, message, field);
        stack.SetEntry(-3);
    }
}

}  // namespace zorb
