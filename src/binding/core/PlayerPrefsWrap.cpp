#include "binding/Wrappers.h"
#include "core/shims/PlayerPrefs.h"

namespace zorb {

void PlayerPrefsWrap::Register(State& state) {
    state.Library("PlayerPrefs")
        .Method<&PlayerPrefs::SetInt>("SetInt")
        .Method<&PlayerPrefs::GetInt>("GetInt", {0})
        .Method<&PlayerPrefs::SetString>("SetString")
        .Method<&PlayerPrefs::GetString>("GetString", {""})
        .Method<&PlayerPrefs::SetFloat>("SetFloat")
        .Method<&PlayerPrefs::GetFloat>("GetFloat", {0.0f})
        .Method<&PlayerPrefs::DeleteAll>("DeleteAll")
        .Method<&PlayerPrefs::DeleteKey>("DeleteKey")
        .Method<&PlayerPrefs::HasKey>("HasKey")
        .Method<&PlayerPrefs::Save>("Save");
}

}  // namespace zorb
