#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

/// When an effect of a model shows. The names are those the effect data is written with.
enum class ModelEffectNodeType {
    常驻_1 = 1,                 ///< Always shown.
    UI_常驻_2 = 2,              ///< Always shown in UI views.
    showup_出场_3 = 3,          ///< Shown on entrance.
    仅场景常驻_UI不显示_4 = 4,  ///< Shown in the scene only, hidden in UI views.
    UI_常驻无出场_5 = 5,        ///< Always shown in UI views, without an entrance.
};

/// One effect of a model, and when it shows.
struct ModelEffectNode {
    ModelEffectNodeType type = ModelEffectNodeType::常驻_1;
    Ref<SceneObject> effect;

    static void Describe(Type<ModelEffectNode>& type) {
        type.Field("type", &ModelEffectNode::type).Field("effect", &ModelEffectNode::effect);
    }
};

/// The effects that belong to a model. Data for effect templates and their tools: nothing at run time reads
/// it.
class ModelEffect : public Component {
public:
    std::vector<ModelEffectNode> effect;

    static void Describe(Type<ModelEffect>& type) { type.Field("effect", &ModelEffect::effect); }
};

}  // namespace zorb
