#pragma once

#include "engine/device/java/DesktopDevice.h"
#include "sdk/PlatformSdkManager.h"
#include "support/ScriptTest.h"

namespace zorb {

/// Hears every Java call, and answers from a table of results by member name.
class RecordingBridge final : public JavaBridge {
public:
    std::vector<JavaCall>* calls;
    std::map<std::string, Value> results;
    Ref<JavaObject> activity = New<JavaObject>("android.app.Activity");

    explicit RecordingBridge(std::vector<JavaCall>& calls) : calls(&calls) {}

    Ref<JavaObject> CurrentActivity() override { return activity; }

    Value Invoke(const JavaCall& call) override {
        calls->push_back(call);
        const auto result = results.find(call.member);
        return result == results.end() ? Value() : result->second;
    }
};

/// A game whose settings name the publisher's id and secret, and a script function that writes each SDK
/// event into the global `events`, one "name,argument,..." a line.
class SdkTest : public ScriptTest {
public:
    static constexpr std::string_view secret = "qwerty";

    SdkTest() {
        game.Write("gamesetting.json", R"({"app_id": "7", "app_secret": "qwerty"})");
        state->DoString("events = {}", "test");
    }

    /// The manager, with the events going to `events`.
    PlatformSdkManager& Manager() {
        PlatformSdkManager& manager = PlatformSdkManager::PFSM_GetInstance();
        manager.PFSM_SetCallBack(
            state->Load("return function(...) events[#events + 1] = table.concat({...}, ',') end")
                .Call<LuaFunction>());
        return manager;
    }

    /// The events so far, one a line, and forgets them.
    std::string Events() {
        const auto text = Eval<std::string>("table.concat(events, '\\n')");
        state->DoString("events = {}", "test");
        return text;
    }
};

}  // namespace zorb
