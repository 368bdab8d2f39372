#pragma once

#include "engine/graphics/SkinnedMeshRenderer.h"
#include "story/clips/ClipBases.h"

namespace zorb::StoryEditor {

/// A named set of blend-shape weights of a character's face.
struct CharacterExpressionSet {
    struct Shape {
        std::string name;
        float weight = 100;

        static void Describe(Type<Shape>& type);
    };

    std::string name;
    std::vector<Shape> shapes;

    static void Describe(Type<CharacterExpressionSet>& type);
};

/// What the character clips need to know of an actor: its head and the expressions of its face.
class Character : public Component {
public:
    Ref<Transform> head;
    Ref<SkinnedMeshRenderer> face;
    std::vector<CharacterExpressionSet> expressions;

    static void Describe(Type<Character>& type);

    /// Null when there is none of that name.
    const CharacterExpressionSet* FindExpression(std::string_view name) const;
};

/// Blends the actor's face to a named expression over the blend-in and back over the blend-out.
class CharacterExpression : public TimedActorClip {
public:
    std::string expressionName;

    static void Describe(Type<CharacterExpression>& type);

protected:
    bool OnInitialize() override;
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnExit() override { OnReverse(); }
    void OnReverse() override;

private:
    struct Target {
        int index;
        float from;
        float to;
    };

    Ref<Character> character_;
    std::vector<Target> targets_;
};

/// Turns the character's head toward an object over the blend-in and back over the blend-out.
class CharacterLookAt : public TimedActorClip {
public:
    Ref<SceneObject> targetObject;
    float weight = 1;

    static void Describe(Type<CharacterLookAt>& type);

protected:
    bool OnInitialize() override;
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnExit() override { OnReverse(); }
    void OnReverse() override;

private:
    Ref<Character> character_;
    Quaternion original_;
};

}  // namespace zorb::StoryEditor
