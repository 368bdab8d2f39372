#pragma once

#include "engine/base/Object.h"

namespace zorb {

/// A class without members, which scripts can name and construct.
class LuaCheckEnum : public Object {};

}  // namespace zorb
