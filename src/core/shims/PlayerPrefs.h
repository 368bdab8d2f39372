#pragma once

#include "engine/base/Preferences.h"

/// The client's one way into the preferences store, and the scripts' name for it.
namespace zorb::PlayerPrefs {

using Preferences::DeleteAll;
using Preferences::DeleteKey;
using Preferences::GetFloat;
using Preferences::GetInt;
using Preferences::GetString;
using Preferences::HasKey;
using Preferences::Save;
using Preferences::SetFloat;
using Preferences::SetInt;
using Preferences::SetString;

}  // namespace zorb::PlayerPrefs
