#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace zorb::StoryEditor {

/// One animated member of a clip (or of what the clip names as its target), or of the actor's component of
/// the class `component` names: a curve over clip-local seconds for each component of the member's value, one
/// for a number, two to four for a vector, four for a colour.
struct AnimatedParameter {
    std::string component;
    std::string member;
    std::vector<AnimationCurve> curves;
    bool enabled = true;

    static void Describe(Type<AnimatedParameter>& type);
};

/// The animated parameters of a clip. `Initialize` finds their members once; after that, snapshot, evaluate
/// and restore allocate nothing.
class AnimationData {
public:
    std::vector<AnimatedParameter> animatedParameters;

    static void Describe(Type<AnimationData>& type);

    bool IsEmpty() const { return animatedParameters.empty(); }

    /// Finds the members on the target, or on the actor's components. A member that does not exist, or whose
    /// value does not fit its curves, is an error that names it.
    void Initialize(Object& target, SceneObject* actor);
    void SetSnapshot();
    void Evaluate(float time);
    void RestoreSnapshot();

private:
    enum class Kind { Number, Vector2, Vector3, Vector4, Color };

    struct Bound {
        Ref<Object> target;
        const Member* member;
        Kind kind;
        Value saved;
    };

    Value ValueAt(const AnimatedParameter& parameter, Kind kind, float time) const;

    std::vector<Bound> bound_;
};

}  // namespace zorb::StoryEditor
