/*
 * Converts engine types to and from Value. Each supported type has a Write and a Read overload,
 * which ValueTraits exposes as Pack and Unpack; compound types build on the simpler ones through
 * FromValue. Many readers take either the held type or the list form that a file gives. The detail
 * functions at the end handle enumerations, object references and lists of fixed length.
 */
#include "engine/base/ValueTraits.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/Strings.h"

namespace zorb {
namespace {

float FloatOf(const Value& value) {
    return static_cast<float>(value.AsNumber());
}

template <size_t size>
std::array<float, size> Floats(const Value& value) {
    return FromValue<std::array<float, size>>(value);
}

// Types that a Value holds as they are.
Value Write(const auto& item) {
    // Relies on Value's converting constructors. Types such as Rect, which have none, get a plain
    // overload below, and that is preferred over this template.
    return item;
}

void Read(const Value& value, Value& item) {
    item = value;
}

void Read(const Value& value, bool& item) {
    item = value.AsBool();
}

void Read(const Value& value, std::floating_point auto& item) {
    item = value.AsNumber();
}

void Read(const Value& value, std::string& item) {
    // None reads as empty text; any other kind that is not text throws.
    item = value.IsNone() ? "" : value.AsText();
}

template <glm::length_t N>
void Read(const Value& value, Vector<N>& item) {
    if (const auto* held = value.If<Vector<N>>()) {
        item = *held;
        return;
    }
    const auto parts = Floats<N>(value);
    std::ranges::copy(parts, glm::value_ptr(item));
}

// [x, y, z, w], or three Euler angles.
void Read(const Value& value, Quaternion& item) {
    if (const auto* held = value.If<Quaternion>()) {
        // A held rotation is taken unchanged; only the four-number list form is normalized.
        item = *held;
    } else if (value.AsList().size() == 3) {
        item = FromEuler(FromValue<Vector3>(value));
    } else {
        const auto [x, y, z, w] = Floats<4>(value);
        // The constructor takes w first, while the list has it last: [0, 0, 0, 2] becomes
        // Quaternion(2, 0, 0, 0) before normalizing.
        item = Normalized(Quaternion(w, x, y, z));
    }
}

void Read(const Value& value, Color& item) {
    if (const auto* held = value.If<Color>()) {
        item = *held;
    } else if (value.AsList().size() == 3) {
        // Three numbers mean an opaque color, with alpha 1.
        item = Color(Vector4(FromValue<Vector3>(value), 1));
    } else {
        item = Color(FromValue<Vector4>(value));
    }
}

Value Write(const Color32& item) {
    return Color(item);
}

void Read(const Value& value, Color32& item) {
    item = FromValue<Color>(value);
}

Value Write(const Matrix4& item) {
    // glm stores columns one after another, so the translation is at items 12 to 14. Read takes
    // the same order.
    return Value::List(glm::value_ptr(item), glm::value_ptr(item) + 16);
}

void Read(const Value& value, Matrix4& item) {
    item = glm::make_mat4(Floats<16>(value).data());
}

Value Write(const Rect& item) {
    return Vector4(item.x, item.y, item.width, item.height);
}

void Read(const Value& value, Rect& item) {
    const auto parts = FromValue<Vector4>(value);
    item = {parts.x, parts.y, parts.z, parts.w};
}

Value Write(const Bounds& item) {
    return Value::Record{{"center", item.center}, {"extents", item.extents}};
}

void Read(const Value& value, Bounds& item) {
    item = {FromValue<Vector3>(value["center"]), FromValue<Vector3>(value["extents"])};
}

Value Write(const LayerMask& item) {
    return item.value;
}

void Read(const Value& value, LayerMask& item) {
    item = FromValue<int>(value);
}

Value Write(const AnimationCurve& item) {
    Value::List keys;
    for (const Keyframe& key : item.Keys()) {
        keys.emplace_back(Value::List{key.time, key.value, key.inTangent, key.outTangent, key.tangentMode});
    }
    return Value::Record{{"keys", keys},
                         {"preWrapMode", ToValue(item.preWrapMode)},
                         {"postWrapMode", ToValue(item.postWrapMode)}};
}

// JSON has no infinity, so a step is written as null.
float TangentOf(const Value& value) {
    return value.IsNone() ? infinity : FloatOf(value);
}

// A key that is just [time, value] is joined to its neighbours by straight lines.
std::vector<Keyframe> ReadKeys(const Value::List& rows) {
    const auto slope = [&](size_t from) {
        // The first key asks for slope(i - 1) with i = 0, which wraps to the largest size_t. The
        // first test catches that before from + 1 could wrap back to 0. Outside the curve the
        // slope is 0.
        if (from >= rows.size() || from + 1 >= rows.size()) return 0.0f;
        const auto change = [&](int part) {
            return FloatOf(At(rows[from + 1].AsList(), part)) - FloatOf(At(rows[from].AsList(), part));
        };
        // For [0, 0], [2, 1], [3, 5] the slopes are 1 / 2 = 0.5 and 4 / 1 = 4, so the middle key
        // gets 0.5 as its in tangent and 4 as its out tangent.
        return change(1) / change(0);
    };
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Value::List& row = rows[i].AsList();
        const bool straight = row.size() == 2;
        // A longer row gives its tangents at positions 2 and 3; the tangent mode at position 4 is
        // optional and defaults to 0.
        keys.push_back(
            {FloatOf(At(row, 0)), FloatOf(At(row, 1)), straight ? slope(i - 1) : TangentOf(At(row, 2)),
             straight ? slope(i) : TangentOf(At(row, 3)), row.size() > 4 ? FromValue<int>(row[4]) : 0});
    }
    return keys;
}

void Read(const Value& value, AnimationCurve& item) {
    const Value* keys = value.Find("keys");
    // Accepts the record that Write makes or a bare list of keys. Find gives null for a list, so
    // the wrap modes then stay as the constructor set them.
    item = AnimationCurve(ReadKeys((keys ? *keys : value).AsList()));
    if (const Value* mode = value.Find("preWrapMode")) item.preWrapMode = FromValue<WrapMode>(*mode);
    if (const Value* mode = value.Find("postWrapMode")) item.postWrapMode = FromValue<WrapMode>(*mode);
}

Value Write(const Gradient& item) {
    Value::List keys;
    for (const GradientKey& key : item.Keys()) keys.emplace_back(Value::List{key.time, key.color});
    return keys;
}

void Read(const Value& value, Gradient& item) {
    std::vector<GradientKey> keys;
    for (const Value& key : value.AsList()) {
        // Unlike a curve's rows, a gradient key must have exactly two parts, time and color.
        const Value::List& parts = detail::ListOfSize(key, 2);
        keys.push_back({FloatOf(parts[0]), FromValue<Color>(parts[1])});
    }
    item = Gradient(std::move(keys));
}

}  // namespace

template <BasicValue T>
Value ValueTraits<T>::Pack(const T& item) {
    return Write(item);
}

template <BasicValue T>
void ValueTraits<T>::Unpack(const Value& value, T& item, Resolver&) {
    Read(value, item);
}

// The member templates are defined only in this file, so each type needs an explicit instantiation
// for other files to link. A new type needs one here, and a Read and Write that fit it.
template struct ValueTraits<bool>;
template struct ValueTraits<float>;
template struct ValueTraits<double>;
template struct ValueTraits<std::string>;
template struct ValueTraits<Vector2>;
template struct ValueTraits<Vector3>;
template struct ValueTraits<Vector4>;
template struct ValueTraits<Quaternion>;
template struct ValueTraits<Matrix4>;
template struct ValueTraits<Color>;
template struct ValueTraits<Color32>;
template struct ValueTraits<Rect>;
template struct ValueTraits<Bounds>;
template struct ValueTraits<LayerMask>;
template struct ValueTraits<AnimationCurve>;
template struct ValueTraits<Gradient>;
template struct ValueTraits<Value>;

int detail::UnpackEnum(const Value& value, const EnumInfo& type) {
    // Types are compared by address, so a value of another enumeration does not match; being
    // neither text nor number, it reaches ThrowNot below.
    if (const auto* held = value.If<EnumValue>(); held && held->type == &type) return held->number;
    if (const auto* name = value.If<std::string>()) {
        if (const auto number = type.Find(*name)) return *number;
        std::vector<std::string> names;
        for (const EnumInfo::Entry& entry : type.Entries()) names.push_back(entry.name);
        throw Error(ErrorKind::Format, "{} has no value \"{}\"{}", type.Name(), *name,
                    SuggestionText(*name, names, "values", 12));
    }
    if (!value.IsNumber()) value.ThrowNot(type.Name());
    const int number = Truncate(value.AsNumber());
    // Numbers are checked after truncation, so the result always belongs to the enumeration.
    if (!type.Contains(number)) throw Error(ErrorKind::Format, "{} has no value {}", type.Name(), number);
    return number;
}

Ref<Object> detail::UnpackObject(const Value& value, const TypeInfo& wanted, Resolver& resolver) {
    // None means no object and must be handled first, because the default Resolve throws on it.
    if (value.IsNone()) return nullptr;
    Ref<Object> object = resolver.Resolve(value, wanted);
    // Checked here because a resolver may return an object of any class. A null result passes
    // through as no object.
    if (object && !object->GetType().IsA(wanted)) Value(object).ThrowNot(wanted.Name());
    return object;
}

const Value::List& detail::ListOfSize(const Value& value, size_t size) {
    const Value::List& list = value.AsList();
    if (list.size() != size) throw Error(ErrorKind::Format, "{} values expected, got {}", size, list.size());
    return list;
}

}  // namespace zorb
