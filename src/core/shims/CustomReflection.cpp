#include "core/shims/CustomReflection.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace zorb {

CustomReflection& CustomReflection::Instatnce() {
    static PerRun<CustomReflection> instance;
    return *instance;
}

const TypeInfo* CustomReflection::GetType(std::string_view name) {
    if (const auto known = dic.find(name); known != dic.end()) return known->second;
    const TypeInfo* type = dic[std::string(name)] = TypeInfo::Find(name);
    if (!type) Log::Error("GetType cannot findType:{}", name);
    return type;
}

}  // namespace zorb
