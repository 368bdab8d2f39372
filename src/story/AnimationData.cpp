/*
 * Drives members of a clip's target, or of the actor's components, from curves. `Initialize` must
 * come first: it looks the members up, checks them against their curves and fills `bound_`, which
 * snapshot, evaluate and restore then share. What the snapshot saved is what the restore writes
 * back.
 */
#include "story/AnimationData.h"

namespace zorb::StoryEditor {

void AnimatedParameter::Describe(Type<AnimatedParameter>& type) {
    type.Field("component", &AnimatedParameter::component)
        .Field("member", &AnimatedParameter::member)
        .Field("curves", &AnimatedParameter::curves)
        .Field("enabled", &AnimatedParameter::enabled);
}

void AnimationData::Describe(Type<AnimationData>& type) {
    type.Field("animatedParameters", &AnimationData::animatedParameters);
}

void AnimationData::Initialize(Object& owner, SceneObject* actor) {
    bound_.clear();
    for (const AnimatedParameter& parameter : animatedParameters) {
        Ref<Object> target = &owner;
        if (!parameter.component.empty()) {
            const TypeInfo* type = TypeInfo::Find(parameter.component);
            if (!type) throw Error(ErrorKind::Argument, "no component class '{}'", parameter.component);
            target = actor ? actor->GetComponent(*type) : nullptr;
            if (!target) throw Error(ErrorKind::Argument, "the actor has no {}", parameter.component);
        }
        const Member* member = target->GetType().FindMember(parameter.member);
        if (!member || !member->writable) {
            throw Error(ErrorKind::Argument, "{} has no animatable member '{}'", target->GetType().Name(),
                        parameter.member);
        }
        const Value current = member->Get(*target);
        const size_t curves = parameter.curves.size();
        // The value's type and the curve count decide together: a Vector4 and a Color both take
        // four curves and differ by type, while a Vector3 with two curves ends in the error below.
        Kind kind;
        if (current.IsNumber() && curves == 1) {
            kind = Kind::Number;
        } else if (current.If<Vector2>() && curves == 2) {
            kind = Kind::Vector2;
        } else if (current.If<Vector3>() && curves == 3) {
            kind = Kind::Vector3;
        } else if (current.If<Vector4>() && curves == 4) {
            kind = Kind::Vector4;
        } else if (current.If<Color>() && curves == 4) {
            kind = Kind::Color;
        } else {
            throw Error(ErrorKind::Argument, "the animated member '{}' does not fit its {} curves",
                        parameter.member, curves);
        }
        // The value read above serves as a first snapshot, so a restore without `SetSnapshot`
        // brings back what the member held here. Disabled parameters are bound too, which keeps
        // the indices equal to those of `animatedParameters`.
        bound_.push_back({target, member, kind, current});
    }
}

void AnimationData::SetSnapshot() {
    for (Bound& bound : bound_) {
        if (bound.target) bound.saved = bound.member->Get(*bound.target);
    }
}

void AnimationData::Evaluate(float time) {
    for (size_t i = 0; i < bound_.size(); ++i) {
        // The two lists are matched by index, so `animatedParameters` must not be reordered or
        // shortened after `Initialize`.
        const AnimatedParameter& parameter = animatedParameters[i];
        const Bound& bound = bound_[i];
        if (parameter.enabled && bound.target)
            bound.member->Set(*bound.target, ValueAt(parameter, bound.kind, time));
    }
}

void AnimationData::RestoreSnapshot() {
    for (const Bound& bound : bound_) {
        // `enabled` is not looked at: a parameter switched off after it was evaluated still gets
        // its old value back.
        if (bound.target && !bound.saved.IsNone()) bound.member->Set(*bound.target, bound.saved);
    }
}

Value AnimationData::ValueAt(const AnimatedParameter& parameter, Kind kind, float time) const {
    const auto at = [&](size_t curve) { return parameter.curves[curve].Evaluate(time); };
    switch (kind) {
        case Kind::Number: return at(0);
        case Kind::Vector2: return Vector2(at(0), at(1));
        case Kind::Vector3: return Vector3(at(0), at(1), at(2));
        case Kind::Vector4: return Vector4(at(0), at(1), at(2), at(3));
        case Kind::Color: return Color(at(0), at(1), at(2), at(3));
    }
    return {};
}

}  // namespace zorb::StoryEditor
