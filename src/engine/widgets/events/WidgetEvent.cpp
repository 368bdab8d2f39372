/*
 * Makes the calls that a scene has stored for an event, in order and skipping those without a
 * target. A method of the target's own type is preferred, and SendMessage is the fallback.
 */
#include "engine/widgets/events/WidgetEvent.h"

namespace zorb {
namespace {

void Make(const SceneCall& call, const Value& argument) {
    if (const Method* own = call.target->GetType().FindMethod(call.method)) {
        // Passes at most one argument, and none to a method without parameters.
        own->Call(*call.target, {&argument, std::min<size_t>(own->parameterCount, 1)});
    } else if (!call.target->SendMessage(call.method, argument)) {
        throw Error(ErrorKind::InvalidOperation, "\"{}\" has no method {}", call.target->Name(), call.method);
    }
}

}  // namespace

void SceneCall::Describe(Type<SceneCall>& type) {
    type.Field("target", &SceneCall::target)
        .Field("method", &SceneCall::method)
        .Field("argument", &SceneCall::argument);
}

void WidgetEventBase::Describe(Type<WidgetEventBase>& type) {
    type.Field("calls", &WidgetEventBase::calls);
}

void WidgetEventBase::MakeSceneCalls(const Value& value) const {
    for (const SceneCall& call : calls) {
        // An argument stored with the call takes precedence over the value that the event was
        // raised with.
        if (call.target) Guarded([&] { Make(call, call.argument.IsNone() ? value : call.argument); });
    }
}

}  // namespace zorb
