/*
 * Packs script values into bytes and reads them back as a format string directs, for the script
 * module "struct". Parse turns the format into a list of fields, and Pack, Unpack and Size walk
 * that list, so they agree on what a format means. Fields follow one another without alignment;
 * gaps have to be written as `x`. A size of 0 marks a field whose length comes from the data: text
 * up to its zero byte, or characters counted by the value before them.
 */
#include "script/machine/Machine.h"
#include "script/modules/ByteCursor.h"
#include "script/modules/NativeModules.h"

namespace zorb {
namespace {

constexpr size_t largestField = 1 << 30;

enum class FieldKind { Signed, Unsigned, Float, Double, Text, Characters, Padding };

struct StructField {
    FieldKind kind;
    size_t size;  ///< 0 where the value decides.
    std::endian order;
};

// Takes the digits off the front of the format: "12x" gives 12 and leaves "x". Without a digit the
// fallback counts, while a written 0 stays 0, which is how "c0" differs from "c".
size_t TakeCount(std::string_view& format, size_t fallback) {
    const auto startsWithDigit = [&] {
        return !format.empty() && format.front() >= '0' && format.front() <= '9';
    };
    size_t count = startsWithDigit() ? 0 : fallback;
    for (; startsWithDigit(); format.remove_prefix(1)) {
        count = count * 10 + (format.front() - '0');
        // Tested after each digit, so a long run of digits stops before the count can wrap in 64
        // bits.
        if (count > largestField) throw Error(ErrorKind::Format, "a size in the format is too large");
    }
    return count;
}

size_t TakeIntegerSize(std::string_view& format) {
    const size_t size = TakeCount(format, 4);
    if (size < 1 || size > 8) throw Error(ErrorKind::Format, "an integer has 1 to 8 bytes, not {}", size);
    return size;
}

std::vector<StructField> Parse(std::string_view format) {
    std::vector<StructField> fields;
    std::endian order = std::endian::native;
    // Copies the order in force at this moment, so `<`, `>` and `=` affect the fields after them
    // up to the next such mark.
    const auto add = [&](FieldKind kind, size_t size) { fields.push_back({kind, size, order}); };
    while (!format.empty()) {
        const char code = format.front();
        // Lower-case letters come after upper-case ones in ASCII, so `h` is signed and `H`
        // unsigned. The other codes ignore this.
        const FieldKind integer = code >= 'a' ? FieldKind::Signed : FieldKind::Unsigned;
        format.remove_prefix(1);
        switch (code) {
            case ' ': break;
            case '<': order = std::endian::little; break;
            case '>': order = std::endian::big; break;
            case '=': order = std::endian::native; break;
            case 'b':
            case 'B': add(integer, 1); break;
            case 'h':
            case 'H': add(integer, 2); break;
            case 'i':
            case 'I': add(integer, TakeIntegerSize(format)); break;
            case 'l':
            case 'L': add(integer, 8); break;
            case 'f': add(FieldKind::Float, 4); break;
            case 'd': add(FieldKind::Double, 8); break;
            case 's': add(FieldKind::Text, 0); break;
            case 'c': add(FieldKind::Characters, TakeCount(format, 1)); break;
            case 'x': add(FieldKind::Padding, 1); break;
            default: throw Error(ErrorKind::Format, "invalid format option '{}'", code);
        }
    }
    return fields;
}

/// Either reading of the top bit is accepted; dropping higher bits would send another number.
uint64_t CheckedBits(int64_t number, size_t size) {
    // Shifts out all but the top bit of the field and what lies above it. For 2 bytes that is 15
    // bits: -32768 gives -1 and 65535 gives 1, which pass, while 65536 gives 2 and -32769 gives
    // -2, which throw. Eight bytes hold every number, so nothing is tested.
    const int64_t dropped = size < 8 ? number >> (size * 8 - 1) : 0;
    if (dropped < -1 || dropped > 1)
        throw Error(ErrorKind::OutOfRange, "{} does not fit in {} bytes", number, size);
    return number;
}

std::string PackField(const StructField& field, LuaStack& stack, int index) {
    switch (field.kind) {
        case FieldKind::Float:
            return IntegerBytes(std::bit_cast<uint32_t>(stack.Get<float>(index)), 4, field.order);
        case FieldKind::Double:
            return IntegerBytes(std::bit_cast<uint64_t>(stack.Get<double>(index)), 8, field.order);
        case FieldKind::Text: {
            const auto text = stack.Get<std::string>(index);
            // The zero byte ends the text when it is unpacked, so one inside would cut it short
            // and shift the fields after it.
            if (text.find('\0') != text.npos) throw Error(ErrorKind::Argument, "the text holds a zero byte");
            return text + '\0';
        }
        case FieldKind::Characters: {
            const std::string_view bytes = AsText(stack.CheckBytes(index));
            if (bytes.size() < field.size)
                throw Error(ErrorKind::Argument, "the text has less than {} bytes", field.size);
            // Longer text is cut to the field's size; with "c0" the whole text is written, without
            // its length.
            return std::string(field.size == 0 ? bytes : bytes.substr(0, field.size));
        }
        default:
            // Signed and unsigned integers end up here; Pack deals with padding itself.
            return IntegerBytes(CheckedBits(stack.CheckInt64(index), field.size), field.size, field.order);
    }
}

void UnpackField(const StructField& field, ByteCursor& data, LuaStack& stack) {
    const auto bits = [&] { return data.TakeInteger(field.size, field.order); };
    switch (field.kind) {
        case FieldKind::Signed: {
            // Moves the field's top bit to bit 63 and back, which repeats the sign. For 2 bytes
            // `unused` is 48, and 0xFFFE becomes -2.
            const size_t unused = 64 - field.size * 8;
            return stack.PushInt64(static_cast<int64_t>(bits() << unused) >> unused);
        }
        case FieldKind::Unsigned: return stack.Push(bits());
        case FieldKind::Float: return stack.Push(std::bit_cast<float>(static_cast<uint32_t>(bits())));
        case FieldKind::Double: return stack.Push(std::bit_cast<double>(bits()));
        case FieldKind::Characters: return stack.Push(data.Take(field.size));
        // The text is pushed without its zero byte, which the shared step below then skips.
        case FieldKind::Text: stack.Push(data.Take(data.Rest().find('\0'))); [[fallthrough]];
        case FieldKind::Padding: data.Take(1);
    }
}

int Pack(LuaStack& stack) {
    std::string bytes;
    int index = 1;
    for (const StructField& field : Parse(stack.CheckText(1))) {
        // Argument 1 is the format, so the increment comes first and values start at 2. Padding
        // takes no argument and leaves the index alone.
        bytes += field.kind == FieldKind::Padding ? std::string(1, '\0') : PackField(field, stack, ++index);
    }
    return stack.Return(bytes);
}

int Unpack(LuaStack& stack) {
    const std::vector<StructField> fields = Parse(stack.CheckText(1));
    ByteCursor data(AsText(stack.CheckBytes(2)), stack.Get<std::optional<int>>(3).value_or(1));
    const int base = stack.Count();
    // Leaves room for one result a field and the final position, since Lua's stack does not grow
    // by itself.
    if (!lua_checkstack(stack.Lua(), Truncate(fields.size() + 1)))
        throw Error(ErrorKind::Format, "too many results");
    for (StructField field : fields) {
        // The size is the result just before, which is taken off the stack again: "bc0" on a byte
        // 3 and "abc" gives "abc" without the 3. `field` is a copy because its size is filled in
        // here.
        if (field.kind == FieldKind::Characters && field.size == 0) {
            if (stack.Count() == base || !stack.Is<int>(-1))
                throw Error(ErrorKind::Format, "'c0' needs a size before it");
            field.size = stack.Get<size_t>(-1);
            stack.Pop();
        }
        UnpackField(field, data, stack);
    }
    stack.Push(data.Position());
    // Counts what lies above the arguments, as padding and "c0" make the number of results differ
    // from the number of fields.
    return stack.Count() - base;
}

size_t Size(std::string_view format) {
    size_t size = 0;
    for (const StructField& field : Parse(format)) {
        // Both `s` and "c0" have size 0 and are refused. "<i h x" gives 4 + 2 + 1 = 7.
        if (field.size == 0) throw Error(ErrorKind::Format, "the format has no fixed size");
        size += field.size;
    }
    return size;
}

}  // namespace

void OpenStruct(State& state) {
    state.RequirableModule("struct")
        .Function("pack", &Pack, "fun(format: string, ...: any): string")
        .Function("unpack", &Unpack, "fun(format: string, data: string, position?: integer): ...")
        .Method<&Size>("size");
}

}  // namespace zorb
