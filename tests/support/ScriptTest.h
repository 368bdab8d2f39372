#pragma once

#include "script/State.h"
#include "support/EngineTest.h"

namespace zorb {

/// The fixture of tests that run Lua: an engine and a script state with nothing registered.
class ScriptTest : public EngineTest {
public:
    using EngineTest::EngineTest;

    Ref<State> state = New<State>();

    ~ScriptTest() override {
        if (state) state->Close();
    }

    /// Passes when the chunk runs to its end; Lua's `assert` does the checking.
    testing::AssertionResult Runs(std::string_view source) {
        try {
            state->DoString(source, "test");
            return testing::AssertionSuccess();
        } catch (const std::exception& failure) {
            return testing::AssertionFailure() << FullText(failure);
        }
    }

    /// Passes when the chunk raises an error whose message contains the text.
    testing::AssertionResult Raises(std::string_view source, std::string_view text) {
        return FailsWith([&] { state->DoString(source, "test"); }, text) << " in: " << source;
    }

    template <class T>
    T Eval(std::string_view expression) {
        return state->Load("return " + std::string(expression), "test").Call<T>();
    }

    template <class T>
    void SetGlobal(std::string_view name, const T& value) {
        state->Globals().Set(name, value);
    }
};

}  // namespace zorb
