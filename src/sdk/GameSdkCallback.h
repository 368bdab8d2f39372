#pragma once

#include "engine/scene/Component.h"
#include "script/LuaFunction.h"

namespace zorb {

/// Receives the answers of the picture picker, the photo cropper and the web SDK, which the phone sends as
/// engine messages with one text to the object "GameSdkCallback", and hands each to the script function
/// stored for it. A function stays stored after its call, so a second answer reaches it too.
class GameSdkCallback : public Component {
public:
    LuaFunction pickerCallback;
    LuaFunction cutPhotoCallback;
    LuaFunction webSdkCallback;
    LuaFunction webSdkChargeCallback;
    LuaFunction webSdkAuthCallback;
    LuaFunction iosShenheBuyCallback;
    LuaFunction webSdkASACallback;

    static void Describe(Type<GameSdkCallback>& type);

    /// `pickerCallback(1, path)`.
    void PickerOnComplete(const std::string& path);

    /// `pickerCallback(0, message)`.
    void PickerOnFailure(const std::string& message);

    void CutPhotoOnComplete(const std::string& path);
    void WebSdkAuthComplate(const std::string& code);
    void WebSdkASAComplete(const std::string& code);
    void WebSdkOnComplete(const std::string& code);
    void WebSdkIapFinish(const std::string& code);
    void IOSShenheBuyComplate(const std::string& code);

protected:
    void OnDestroyed() override;
};

}  // namespace zorb
