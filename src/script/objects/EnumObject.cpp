/*
 * Lets scripts turn an enumeration value into its name, looked up through its type, or into its
 * number.
 */
#include "script/objects/EnumObject.h"

#include "script/State.h"

namespace zorb {

void EnumObject::Register(State& state) {
    state.Class<EnumObject>("Enum")
        .Method("__tostring", [](EnumObject& self) { return self.value.type->NameOf(self.value.number); })
        .Method("ToInt", [](EnumObject& self) { return self.value.number; });
}

}  // namespace zorb
