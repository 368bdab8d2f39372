/*
 * Passes each answer that arrives under a registered method name to the script function stored for
 * it. The picker's two outcomes share one function and differ in the leading number, while the
 * other answers pass on their text alone. An answer whose function is not set goes no further, and
 * `OnDestroyed` empties all the functions together.
 */
#include "sdk/GameSdkCallback.h"

#include "engine/base/Type.h"

namespace zorb {

void GameSdkCallback::Describe(Type<GameSdkCallback>& type) {
    // These strings are the names the answers are sent under, so their exact spelling, "Complate"
    // included, has to match the sender's.
    type.Method("PickerOnComplete", &GameSdkCallback::PickerOnComplete)
        .Method("PickerOnFailure", &GameSdkCallback::PickerOnFailure)
        .Method("CutPhotoOnComplete", &GameSdkCallback::CutPhotoOnComplete)
        .Method("WebSdkAuthComplate", &GameSdkCallback::WebSdkAuthComplate)
        .Method("WebSdkASAComplete", &GameSdkCallback::WebSdkASAComplete)
        .Method("WebSdkOnComplete", &GameSdkCallback::WebSdkOnComplete)
        .Method("WebSdkIapFinish", &GameSdkCallback::WebSdkIapFinish)
        .Method("IOSShenheBuyComplate", &GameSdkCallback::IOSShenheBuyComplate);
}

void GameSdkCallback::PickerOnComplete(const std::string& path) {
    pickerCallback.CallIfSet(1, path);
}

void GameSdkCallback::PickerOnFailure(const std::string& message) {
    pickerCallback.CallIfSet(0, message);
}

void GameSdkCallback::CutPhotoOnComplete(const std::string& path) {
    cutPhotoCallback.CallIfSet(path);
}

void GameSdkCallback::WebSdkAuthComplate(const std::string& code) {
    Log::Info("WebSdkAuthComplate:{}", code);
    webSdkAuthCallback.CallIfSet(code);
}

void GameSdkCallback::WebSdkASAComplete(const std::string& code) {
    Log::Info("WebSdkASAComplete:{}", code);
    // `Call` below is reached only with a function set; otherwise the answer ends in this warning.
    if (!webSdkASACallback) return Log::Warning("Error! no webSdkASACallback");
    Log::Info("do webSdkASACallback");
    webSdkASACallback.Call(code);
}

void GameSdkCallback::WebSdkOnComplete(const std::string& code) {
    Log::Info("WebSdkOnComplete:{}", code);
    webSdkCallback.CallIfSet(code);
}

void GameSdkCallback::WebSdkIapFinish(const std::string& code) {
    Log::Info("WebSdkIapFinish Callback:{}", code);
    webSdkChargeCallback.CallIfSet(code);
}

void GameSdkCallback::IOSShenheBuyComplate(const std::string& code) {
    Log::Info("IOSShenheBuyComplate Callback:{}", code);
    iosShenheBuyCallback.CallIfSet(code);
}

// The manager holds a reference to this component, which can outlast its scene object, so the
// script functions are let go here. A new callback field has to join this list.
void GameSdkCallback::OnDestroyed() {
    for (LuaFunction* callback : {&pickerCallback, &cutPhotoCallback, &webSdkCallback, &webSdkChargeCallback,
                                  &webSdkAuthCallback, &iosShenheBuyCallback, &webSdkASACallback})
        *callback = nullptr;
}

}  // namespace zorb
