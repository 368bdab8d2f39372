#pragma once

#include <string>

/// What the program runs on: the machine, its system and its graphics device. The graphics values make the
/// driver's context if there is none yet.
namespace zorb::SystemInfo {

std::string DeviceModel();
std::string DeviceName();

/// The same on every run of this machine, and nothing that identifies it elsewhere.
std::string DeviceUniqueIdentifier();

std::string OperatingSystem();
int ProcessorCount();
std::string ProcessorType();

/// Mebibytes.
int SystemMemorySize();

std::string GraphicsDeviceName();
std::string GraphicsDeviceVendor();
std::string GraphicsDeviceVersion();

/// Mebibytes of the graphics device: its own where the driver tells it, else the system's, which a device
/// without memory of its own shares.
int GraphicsMemorySize();

/// 30 for OpenGL ES 3.0.
int GraphicsShaderLevel();
int MaxTextureSize();

}  // namespace zorb::SystemInfo
