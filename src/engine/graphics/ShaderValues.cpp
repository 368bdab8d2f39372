/*
 * Gives each shader name a process-wide number and stores property values and keywords under those
 * numbers. A mutex guards the shared name table, while the value store takes no lock of its own.
 * Value setters end in Slot, which finds or inserts the entry at its sorted place and switches its
 * kind. Getters start from Find and fall back to a default when the entry is absent or of a kind
 * they cannot read. Matrices travel the array path, and a texture's scale and offset share one
 * vector.
 */
#include "engine/graphics/ShaderValues.h"

#include <deque>
#include <mutex>

#include "engine/base/Strings.h"

namespace zorb {
namespace {

/// Names keep their numbers for the whole process, since code keeps ids in statics.
struct Names {
    std::mutex mutex;
    // A deque, because emplace_back leaves references to its elements valid, and Name hands out
    // such references after its lock is released. Entry 0 must stay the empty name, to match the
    // number of a default ShaderId.
    std::deque<std::string> byNumber{""};
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> numbers{{"", 0}};
};

Names& AllNames() {
    // Built on the first call, so a ShaderId that is itself a static can be made during start-up,
    // whichever source file comes first.
    static Names names;
    return names;
}

const Vector4 unscaled{1, 1, 0, 0};

}  // namespace

ShaderId::ShaderId(std::string_view name) {
    Names& names = AllNames();
    const std::scoped_lock lock(names.mutex);
    const auto found = names.numbers.find(name);
    if (found != names.numbers.end()) {
        number_ = found->second;
        return;
    }
    // The size before the append is the index that the name is about to get: the first new name
    // finds one entry and becomes 1.
    number_ = static_cast<int>(names.byNumber.size());
    names.byNumber.emplace_back(name);
    names.numbers.emplace(std::string(name), number_);
}

ShaderId ShaderId::FromNumber(int number) {
    Names& names = AllNames();
    const std::scoped_lock lock(names.mutex);
    if (!HasIndex(names.byNumber, number))
        throw Error(ErrorKind::Argument, "no shader property has the id {}", number);
    ShaderId id;
    id.number_ = number;
    return id;
}

const std::string& ShaderId::Name() const {
    Names& names = AllNames();
    const std::scoped_lock lock(names.mutex);
    return names.byNumber[number_];
}

void ShaderValues::SetFloat(ShaderId id, float value) {
    Slot(id, ShaderValue::Kind::Float).vector = {value, 0, 0, 0};
}

Vector4 ShaderValues::GetVector(ShaderId id) const {
    const ShaderValue* value = Find(id);
    if (!value) return {};
    // An array reads as its first element, so GetFloat on a matrix gives the x of its first
    // column.
    if (value->kind == ShaderValue::Kind::Array) return value->array.empty() ? Vector4() : value->array[0];
    return value->kind == ShaderValue::Kind::Texture ? Vector4() : value->vector;
}

void ShaderValues::SetVector(ShaderId id, const Vector4& value) {
    Slot(id, ShaderValue::Kind::Vector).vector = value;
}

Matrix4 ShaderValues::GetMatrix(ShaderId id) const {
    const std::span<const Vector4> columns = GetVectorArray(id);
    // A shorter array cannot fill a matrix and reads as the identity; of a longer one, the first
    // four elements are used.
    if (columns.size() < 4) return Matrix4(1);
    return {columns[0], columns[1], columns[2], columns[3]};
}

void ShaderValues::SetMatrix(ShaderId id, const Matrix4& value) {
    const Vector4 columns[] = {value[0], value[1], value[2], value[3]};
    SetVectorArray(id, columns);
}

std::span<const Vector4> ShaderValues::GetVectorArray(ShaderId id) const {
    const ShaderValue* value = Find(id);
    if (!value || value->kind != ShaderValue::Kind::Array) return {};
    return value->array;
}

void ShaderValues::SetVectorArray(ShaderId id, std::span<const Vector4> values) {
    // Assigning in place keeps the memory of a value that is set every frame.
    ShaderValue& slot = Slot(id, ShaderValue::Kind::Array);
    slot.array.assign(values.begin(), values.end());
}

Ref<Texture> ShaderValues::GetTexture(ShaderId id) const {
    const ShaderValue* value = Find(id);
    return value && value->kind == ShaderValue::Kind::Texture ? value->texture : nullptr;
}

void ShaderValues::SetTexture(ShaderId id, const Ref<Texture>& texture) {
    ShaderValue* value = const_cast<ShaderValue*>(Find(id));
    // Read before Slot changes the kind: afterwards, a vector left by a colour could not be told
    // from a tiling. A texture replaced by another keeps its scale and offset.
    const Vector4 tiling = value && value->kind == ShaderValue::Kind::Texture ? value->vector : unscaled;
    ShaderValue& slot = Slot(id, ShaderValue::Kind::Texture);
    slot.vector = tiling;
    slot.texture = texture;
}

Vector2 ShaderValues::GetTextureScale(ShaderId id) const {
    const ShaderValue* value = Find(id);
    return value && value->kind == ShaderValue::Kind::Texture ? Vector2(value->vector) : Vector2(1);
}

void ShaderValues::SetTextureScale(ShaderId id, Vector2 scale) {
    SetTiling(id, scale, GetTextureOffset(id));
}

Vector2 ShaderValues::GetTextureOffset(ShaderId id) const {
    const ShaderValue* value = Find(id);
    return value && value->kind == ShaderValue::Kind::Texture ? Vector2(value->vector.z, value->vector.w)
                                                              : Vector2(0);
}

void ShaderValues::SetTextureOffset(ShaderId id, Vector2 offset) {
    SetTiling(id, GetTextureScale(id), offset);
}

void ShaderValues::SetTiling(ShaderId id, Vector2 scale, Vector2 offset) {
    // Held before Slot, which drops the texture when the kind changes. On an unset id, a scale of
    // (2, 2) makes an entry with a null texture and the vector (2, 2, 0, 0).
    const Ref<Texture> texture = GetTexture(id);
    ShaderValue& slot = Slot(id, ShaderValue::Kind::Texture);
    slot.texture = texture;
    slot.vector = {scale, offset};
}

const ShaderValue* ShaderValues::Find(ShaderId id) const {
    const auto found = std::ranges::lower_bound(values_, id, {}, &ShaderValue::id);
    return found != values_.end() && found->id == id ? &*found : nullptr;
}

bool ShaderValues::IsKeywordEnabled(ShaderId keyword) const {
    return std::ranges::find(keywords_, keyword) != keywords_.end();
}

void ShaderValues::SetKeyword(ShaderId keyword, bool enabled) {
    const auto found = std::ranges::find(keywords_, keyword);
    // Added only when absent, so a keyword is held at most once and a single erase turns it off.
    if (enabled && found == keywords_.end()) keywords_.push_back(keyword);
    if (!enabled && found != keywords_.end()) keywords_.erase(found);
}

void ShaderValues::Clear() {
    values_.clear();
    keywords_.clear();
}

// Inserting may move the other entries, so the returned reference holds only until the next
// insertion or Clear. The vector is not reset on a change of kind; setters that use it must write
// it whole.
ShaderValue& ShaderValues::Slot(ShaderId id, ShaderValue::Kind kind) {
    auto found = std::ranges::lower_bound(values_, id, {}, &ShaderValue::id);
    // lower_bound gives the place that keeps the ids ascending, which the binary search in Find
    // relies on.
    if (found == values_.end() || found->id != id) found = values_.insert(found, ShaderValue{.id = id});
    if (found->kind != kind) {
        found->kind = kind;
        found->texture = nullptr;
        if (kind != ShaderValue::Kind::Array) found->array.clear();
    }
    return *found;
}

}  // namespace zorb
