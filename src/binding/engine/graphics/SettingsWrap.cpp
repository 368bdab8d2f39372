/*
 * Exposes quality settings and facts about the machine to scripts as two libraries,
 * QualitySettings and SystemInfo. Each Register function takes the script State and chains its
 * entries onto one library, pairing a script name with the engine function or lambda that serves
 * it. Quality values can be read and written, apart from the list of names, while the SystemInfo
 * entries have getters only.
 */
#include "binding/Wrappers.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/SystemInfo.h"

namespace zorb {

void QualitySettingsWrap::Register(State& state) {
    // The accessors call QualitySettings::Get() anew at each read or write instead of keeping the
    // object, so a script works on whatever Get() gives at that moment. SetQualityLevel is
    // registered twice: the longer form accepts expensiveChanges and drops it, so
    // SetQualityLevel(2, false) passes just the level 2 on to the engine.
    state.Library("QualitySettings")
        .Variable("names", [] { return QualitySettings::Names(); })
        .Method<&QualitySettings::GetQualityLevel>("GetQualityLevel")
        .Method<&QualitySettings::SetQualityLevel>("SetQualityLevel")
        .Describe({"level"})
        .Method("SetQualityLevel", [](int level, bool) { QualitySettings::SetQualityLevel(level); })
        .Describe({"level", "expensiveChanges"})
        .Variable(
            "shadowDistance", [] { return QualitySettings::Get().shadowDistance; },
            [](float distance) { QualitySettings::Get().shadowDistance = distance; })
        .Variable(
            "shadowmaskMode", [] { return QualitySettings::Get().shadowmaskMode; },
            [](ShadowmaskMode mode) { QualitySettings::Get().shadowmaskMode = mode; })
        .Variable(
            "pixelLightCount", [] { return QualitySettings::Get().pixelLightCount; },
            [](int count) { QualitySettings::Get().pixelLightCount = count; })
        .Variable(
            "antiAliasing", [] { return QualitySettings::Get().antiAliasing; },
            [](int samples) { QualitySettings::Get().antiAliasing = samples; })
        .Variable(
            "vSyncCount", [] { return QualitySettings::Get().vSyncCount; },
            [](int count) { QualitySettings::Get().vSyncCount = count; })
        .Variable(
            "lodBias", [] { return QualitySettings::Get().lodBias; },
            [](float bias) { QualitySettings::Get().lodBias = bias; });
    // Lets scripts name the values that shadowmaskMode takes and gives.
    state.Enum<ShadowmaskMode>("ShadowmaskMode");
}

void SystemInfoWrap::Register(State& state) {
    // The script names are the string literals, so a C++ function can be renamed without touching
    // scripts, but a changed string breaks them.
    state.Library("SystemInfo")
        .Variable<&SystemInfo::DeviceModel>("deviceModel")
        .Variable<&SystemInfo::DeviceName>("deviceName")
        .Variable<&SystemInfo::DeviceUniqueIdentifier>("deviceUniqueIdentifier")
        .Variable<&SystemInfo::OperatingSystem>("operatingSystem")
        .Variable<&SystemInfo::ProcessorCount>("processorCount")
        .Variable<&SystemInfo::ProcessorType>("processorType")
        .Variable<&SystemInfo::SystemMemorySize>("systemMemorySize")
        .Variable<&SystemInfo::GraphicsDeviceName>("graphicsDeviceName")
        .Variable<&SystemInfo::GraphicsDeviceVendor>("graphicsDeviceVendor")
        .Variable<&SystemInfo::GraphicsDeviceVersion>("graphicsDeviceVersion")
        .Variable<&SystemInfo::GraphicsShaderLevel>("graphicsShaderLevel")
        .Variable<&SystemInfo::MaxTextureSize>("maxTextureSize");
}

}  // namespace zorb
