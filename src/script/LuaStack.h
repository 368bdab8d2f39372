#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Bytes.h"
#include "engine/base/Type.h"

struct lua_State;

namespace zorb {

class State;
struct Machine;

/// How a C++ type crosses to the scripts and back; see Convert.h.
template <class T>
struct Convert;

/// Numbered as the script machine numbers them. `None` is a position past the last argument.
enum class LuaKind {
    None = -1,
    Nil,
    Boolean,
    Pointer,
    Number,
    String,
    Table,
    Function,
    Userdata,
    Thread,
    Foreign = 10,
};

/// The arguments and results of one call. A hand-written script function is `int Function(LuaStack&)` and
/// returns how many results it pushed:
///
///     int Distance(LuaStack& stack) {
///         stack.ExpectCount(2);
///         const Vector3 from = stack.Get<Vector3>(1);
///         return stack.Return(glm::distance(from, stack.Get<Vector3>(2)));
///     }
///
/// Positions count from 1, or from -1 at the top. A check that fails throws an Error.
class LuaStack {
public:
    LuaStack(lua_State* lua, Machine& machine) : lua_(lua), machine_(machine) {}

    State& GetState() const;

    int Count() const;
    void ExpectCount(int count) const;
    LuaKind Kind(int index) const;

    /// True for a missing argument too.
    bool IsNil(int index) const { return Kind(index) <= LuaKind::Nil; }

    /// Checks and converts. An object's class gives a reference to it; `Ref<T>` also takes nil.
    template <class T>
    decltype(auto) Get(int index) {
        return Convert<std::remove_cvref_t<T>>::Get(*this, index);
    }

    /// The type test that chooses among overloads. Unlike `Get` it keeps numbers and texts apart.
    template <class T>
    bool Is(int index) {
        return Convert<std::remove_cvref_t<T>>::Test(*this, index);
    }

    template <class T>
    void Push(const T& value) {
        Convert<std::decay_t<const T>>::Push(*this, value);
    }

    /// Pushes the results and gives their number.
    template <class... Results>
    int Return(const Results&... results) {
        (Push(results), ...);
        return sizeof...(Results);
    }

    void Pop(int count = 1);

    // Reads that never fail.
    bool Truth(int index) const;
    double NumberOrZero(int index) const;
    /// A number gives its text.
    std::optional<std::string> TextOrNone(int index) const;
    Ref<Object> ObjectOrNone(int index) const;

    /// What the scripts' `tostring` makes of the value. Its `__tostring` may call the caller again, so a
    /// function for scripts checks `NativeStack::HasRoom` before it converts.
    std::string ToText(int index) const;

    /// The script calls that led to this one, as "stack traceback:" and a line each.
    std::string Traceback() const;

    /// An object's class, or else the machine's word for the kind of value.
    std::string TypeNameOf(int index) const;

    /// The full name of the class table or delegate constructor at the position; a text names itself.
    std::string CheckTypeName(int index) const;

    /// Throws "<wanted> expected, got <what is there>".
    [[noreturn]] void ThrowNot(int index, std::string_view wanted) const;

    // What conversions are made of. A view lasts for as long as its value is on the stack.
    bool CheckBoolean(int index) const;
    double CheckNumber(int index) const;
    int64_t CheckInt64(int index) const;
    std::string_view CheckText(int index) const;
    ByteView CheckBytes(int index) const;
    bool IsBytes(int index) const;
    int CheckEnum(int index, const EnumInfo& type) const;
    bool IsEnum(int index, const EnumInfo& type) const;
    const TypeInfo& CheckClass(int index) const;
    bool IsClass(int index) const;

    /// Null for nil and for a destroyed object.
    Object* CheckObject(int index, const TypeInfo& type) const;
    Object& CheckLiveObject(int index, const TypeInfo& type) const;
    bool IsObject(int index, const TypeInfo& type) const;

    void PushNil();
    void PushBoolean(bool value);
    void PushNumber(double value);
    /// A plain number wherever that is exact, else one of the machine's boxed 64-bit integers.
    void PushInt64(int64_t value);
    void PushText(std::string_view text);
    void PushPointer(const void* pointer);
    void PushEnum(EnumValue value);
    void PushClass(const TypeInfo& type);
    /// The one script object of that object; nil for null and for a destroyed one.
    void PushObject(const Object* object);
    void PushCopy(int index);

    // Tables are reached without their metamethods.
    void PushNewTable();
    /// Pops a value and the key below it into the table. The position is taken before the pops.
    void SetEntry(int table);
    /// Replaces the key at the top by its value.
    void GetEntry(int table);
    /// Replaces the key at the top by the next key and its value, or pops it and gives false.
    bool NextEntry(int table);

    // A list is a table or an array object. Items count from 0.
    bool IsList(int index) const;
    size_t CheckListSize(int index) const;
    void PushListItem(int index, size_t item);

    /// The position counted from 1, which pushes do not shift.
    int Absolute(int index) const { return index < 0 ? Count() + index + 1 : index; }

    // For src/script alone.
    lua_State* Lua() const { return lua_; }
    Machine& GetMachine() const { return machine_; }

private:
    lua_State* lua_;
    Machine& machine_;
};

}  // namespace zorb
