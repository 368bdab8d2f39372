#pragma once

#include <string>
#include <string_view>

/// The persistent key-value store. A key holds one integer, number or text; reading it as another kind
/// gives the default. Changes reach the disk on `Save`, on pause and at shutdown. Main thread only.
namespace zorb::Preferences {

/// Reads the store from a file, which need not exist. A damaged one is set aside, not overwritten.
void Open(const std::string& path);

/// Atomic: a kill in the middle leaves the earlier content.
void Save();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace zorb::Preferences
