#include "binding/Wrappers.h"
#include "core/shims/PlayerPrefs.h"

namespace zorb {

void PlayerPrefsWrap::Register(State& state) {
    state.Library("PlayerPrefs")
        .Method<&PlayerPrefs::SetInt>("SetInt")
        .Describe({"key", "value"})
        .Method<&PlayerPrefs::GetInt>("GetInt", {0})
        .Describe({"key", "fallback"})
        .Method<&PlayerPrefs::SetString>("SetString")
        .Describe({"key", "value"})
        .Method<&PlayerPrefs::GetString>("GetString", {""})
        .Describe({"key", "fallback"})
        .Method<&PlayerPrefs::SetFloat>("SetFloat")
        .Describe({"key", "value"})
        .Method<&PlayerPrefs::GetFloat>("GetFloat", {0.0f})
        .Describe({"key", "fallback"})
        .Method<&PlayerPrefs::DeleteAll>("DeleteAll")
        .Method<&PlayerPrefs::DeleteKey>("DeleteKey")
        .Describe({"key"})
        .Method<&PlayerPrefs::HasKey>("HasKey")
        .Describe({"key"})
        .Method<&PlayerPrefs::Save>("Save");
}

}  // namespace zorb
