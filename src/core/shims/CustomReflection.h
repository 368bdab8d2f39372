#pragma once

#include "engine/base/Strings.h"
#include "engine/base/TypeInfo.h"

namespace zorb {

/// Finds a class by name and remembers the answer, so that an unknown name is reported once. The program is
/// one module, so there is only one place to ask.
class CustomReflection {
public:
    static CustomReflection& Instatnce();

    /// Null when there is no such class.
    const TypeInfo* GetType(std::string_view name);

private:
    TextMap<const TypeInfo*> dic;
};

}  // namespace zorb
