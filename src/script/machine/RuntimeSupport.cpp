/*
 * Registers the module "native", which gives scripts delayed calls, error logging, 64-bit
 * integers, layer names and vector and rotation arithmetic. A delayed call is a coroutine started
 * on the machine's task runner, which waits and then calls back into the script.
 */
#include "script/machine/RuntimeSupport.h"

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "script/machine/Machine.h"

namespace zorb {
namespace {

enum class WaitKind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds };

// The seconds matter only to the two timed kinds. A value outside the enumeration waits for the
// next frame, like NextFrame.
TaskWait WaitOf(WaitKind kind, float seconds) {
    switch (kind) {
        case WaitKind::EndOfFrame: return EndOfFrame();
        case WaitKind::FixedStep: return NextFixedStep();
        case WaitKind::Seconds: return Seconds(seconds);
        case WaitKind::RealSeconds: return RealSeconds(seconds);
        default: return NextFrame();
    }
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle by then.
Task CallAfter(WaitKind kind, float seconds, LuaFunction callback) {
    co_await WaitOf(kind, seconds);
    callback.CallIfSet();
}

void LogScriptError(std::string message, std::string trace) {
    Log::Exception(Error::WithTrace(ErrorKind::Script, std::move(message), std::move(trace)));
}

// The velocity is this function's own copy, so the new one is returned beside the position, and
// the caller has to pass it to the next step.
std::pair<Vector3, Vector3> SmoothDampStep(Vector3 current, Vector3 target, Vector3 velocity,
                                           float smoothTime, float deltaTime, float maxSpeed) {
    const Vector3 next = SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
    return {next, velocity};
}

}  // namespace

void RegisterRuntimeSupport(State& state) {
    // The closure below keeps this plain pointer, so the machine must outlive it.
    Machine* machine = &state.GetMachine();
    // Values in braces are defaults for trailing arguments: LookRotation takes Axis::up and
    // SmoothDamp an infinite top speed. Int64Text keeps digits that a double would lose, as in
    // 9007199254740993.
    state.RequirableModule("native")
        .Method("CallAfter",
                [machine](WaitKind kind, float seconds, LuaFunction callback) {
                    // The runner is looked up at each call, so it may be set or replaced after
                    // registration.
                    const Ref<Component> runner = machine->taskRunner.Lock();
                    if (!runner) throw Error(ErrorKind::InvalidOperation, "no component runs script tasks");
                    runner->StartTask(CallAfter(kind, seconds, std::move(callback)));
                })
        .Method<&LogScriptError>("LogError")
        .Method("ToInt64", [](int64_t number) { return number; })
        .Method("Int64Text", [](int64_t number) { return std::to_string(number); })
        .Method<&Layers::NameToLayer>("NameToLayer")
        .Method<&Layers::LayerToName>("LayerToName")
        .Method<Overload<const Vector3&>(&FromEuler)>("FromEuler")
        .Method<&ToEuler>("ToEuler")
        .Method<&AngleAxis>("AngleAxis")
        .Method<&LookRotation>("LookRotation", {Axis::up})
        .Method<&FromToRotation>("FromToRotation")
        .Method<&RotateTowards>("RotateTowards")
        .Method<&Slerp>("Slerp")
        .Method("Lerp", [](Quaternion from, Quaternion to, float t) { return Lerp(from, to, t); })
        .Method("RotationAngle", [](Quaternion from, Quaternion to) { return Angle(from, to); })
        .Method("Angle", [](Vector3 from, Vector3 to) { return Angle(from, to); })
        .Method<&SignedAngle>("SignedAngle")
        .Method<&SmoothDampStep>("SmoothDamp", {infinity});
}

}  // namespace zorb
