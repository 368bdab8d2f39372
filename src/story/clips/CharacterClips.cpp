/*
 * Poses a character's face and head for the length of a clip. Both clips look up the Character on
 * their actor at initialization, record the current pose on entering, blend from that record by
 * the clip's weight on each update, and write it back on leaving in either direction. Because
 * updates start from the record and not from the last frame's result, blends do not accumulate.
 */
#include "story/clips/CharacterClips.h"

#include "engine/math/Scalar.h"
#include "story/RuntimeTools.h"

namespace zorb::StoryEditor {

void CharacterExpressionSet::Shape::Describe(Type<Shape>& type) {
    type.Field("name", &Shape::name).Field("weight", &Shape::weight);
}

void CharacterExpressionSet::Describe(Type<CharacterExpressionSet>& type) {
    type.Field("name", &CharacterExpressionSet::name).Field("shapes", &CharacterExpressionSet::shapes);
}

void Character::Describe(Type<Character>& type) {
    type.Attribute("Menu", "KELTO/Character")
        .Field("head", &Character::head)
        .Field("face", &Character::face)
        .Field("expressions", &Character::expressions);
}

// The first match wins when names repeat. The pointer leads into `expressions`, so it must not be
// kept across a change to that list.
const CharacterExpressionSet* Character::FindExpression(std::string_view name) const {
    for (const auto& expression : expressions) {
        if (expression.name == name) return &expression;
    }
    return nullptr;
}

void CharacterExpression::Describe(Type<CharacterExpression>& type) {
    type.Attribute("Menu", "Character").Field("expressionName", &CharacterExpression::expressionName);
}

bool CharacterExpression::OnInitialize() {
    character_ = actor()->GetComponent<Character>();
    if (!character_ || !character_->face) return false;
    if (!character_->FindExpression(expressionName)) {
        Log::Warning("CharacterExpression: '{}' has no expression '{}'", actor()->Name(), expressionName);
        return false;
    }
    return true;
}

void CharacterExpression::OnEnter() {
    targets_.clear();
    SkinnedMeshRenderer* face = character_->face.Get();
    const CharacterExpressionSet* expression = character_->FindExpression(expressionName);
    if (!face || !expression) return;
    for (const auto& shape : expression->shapes) {
        const int index = RuntimeTools::GetBlendShapeIndex(face, shape.name);
        // Shapes that the mesh lacks are skipped. The present weight is kept as the start: from 20
        // toward 100, a clip weight of 0.5 gives 60.
        if (index >= 0) targets_.push_back({index, face->GetBlendShapeWeight(index), shape.weight});
    }
}

void CharacterExpression::OnUpdate(float time) {
    SkinnedMeshRenderer* face = character_ ? character_->face.Get() : nullptr;
    if (!face) return;
    const float blend = GetClipWeight(time);
    for (const Target& target : targets_)
        face->SetBlendShapeWeight(target.index, Lerp(target.from, target.to, blend));
}

void CharacterExpression::OnReverse() {
    SkinnedMeshRenderer* face = character_ ? character_->face.Get() : nullptr;
    if (!face) return;
    for (const Target& target : targets_) face->SetBlendShapeWeight(target.index, target.from);
}

void CharacterLookAt::Describe(Type<CharacterLookAt>& type) {
    type.Attribute("Menu", "Character")
        .Attribute("DisplayName", "Character Head Look At")
        .Field("targetObject", &CharacterLookAt::targetObject)
        .Field("weight", &CharacterLookAt::weight);
}

bool CharacterLookAt::OnInitialize() {
    character_ = actor()->GetComponent<Character>();
    return character_ && character_->head && targetObject;
}

void CharacterLookAt::OnEnter() {
    original_ = character_->head->Rotation();
}

void CharacterLookAt::OnUpdate(float time) {
    Transform& head = *character_->head;
    const Vector3 toward = targetObject->GetTransform().Position() - head.Position();
    // With the target at the head's own position there is no direction to look in, so the head
    // keeps its last rotation.
    if (glm::length(toward) < 1e-6f) return;
    // Both weights multiply: half blended in with `weight` 0.5, the head turns a quarter of the
    // way.
    head.SetRotation(Slerp(original_, LookRotation(toward), GetClipWeight(time) * Clamp01(weight)));
}

void CharacterLookAt::OnReverse() {
    if (character_ && character_->head) character_->head->SetRotation(original_);
}

}  // namespace zorb::StoryEditor
