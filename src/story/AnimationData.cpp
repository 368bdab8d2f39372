#include "story/AnimationData.h"

namespace zorb::StoryEditor {

void AnimatedParameter::Describe(Type<AnimatedParameter>& type) {
    type.Field("member", &AnimatedParameter::member)
        .Field("curves", &AnimatedParameter::curves)
        .Field("enabled", &AnimatedParameter::enabled);
}

void AnimationData::Describe(Type<AnimationData>& type) {
    type.Field("animatedParameters", &AnimationData::animatedParameters);
}

void AnimationData::Initialize(Object& target) {
    target_ = &target;
    bound_.clear();
    for (const AnimatedParameter& parameter : animatedParameters) {
        const Member* member = target.GetType().FindMember(parameter.member);
        if (!member || !member->writable) {
            throw Error(ErrorKind::Argument, "{} has no animatable member '{}'", target.GetType().Name(),
                        parameter.member);
        }
        const Value current = member->Get(target);
        const size_t curves = parameter.curves.size();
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
            throw Error(ErrorKind::Argument, "the animated member '{}' does not fit its {} curves", parameter.member,
                        curves);
        }
        bound_.push_back({member, kind, current});
    }
}

void AnimationData::SetSnapshot() {
    if (!target_) return;
    for (Bound& bound : bound_) bound.saved = bound.member->Get(*target_);
}

void AnimationData::Evaluate(float time) {
    if (!target_) return;
    for (size_t i = 0; i < bound_.size(); ++i) {
        const AnimatedParameter& parameter = animatedParameters[i];
        if (!parameter.enabled) continue;
        bound_[i].member->Set(*target_, ValueAt(parameter, bound_[i].kind, time));
    }
}

void AnimationData::RestoreSnapshot() {
    if (!target_) return;
    for (const Bound& bound : bound_) bound.member->Set(*target_, bound.saved);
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
