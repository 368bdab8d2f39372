#pragma once

#include "engine/device/java/DesktopDevice.h"

// The parts of the desktop device, each in its own file.
namespace zorb::desktop {

/// The argument at that place; a missing one is an error that names the call.
Value Argument(const JavaCall& call, size_t index);

/// The device helpers: network, battery, notch, permissions, device id and the watchers.
void AddAssist(DesktopDevice& device);

/// The publisher's bridge class, failing honestly unless `sandbox` is on.
void AddPublisher(DesktopDevice& device, bool sandbox);

/// Random hexadecimal digits, made once and kept in the data folder under that name.
std::string StoredId(std::string_view name, size_t digits);

/// Random hexadecimal digits.
std::string RandomHex(size_t digits);

}  // namespace zorb::desktop
