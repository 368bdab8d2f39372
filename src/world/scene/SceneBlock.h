#pragma once

#include "engine/scene/Component.h"

namespace zorb {

/// A block of a level that shows its effect object, and those of the blocks nested in it, while it is active.
class SceneBlock : public Component {
public:
    Ref<SceneObject> effect;  ///< The effect template.

    static void Describe(Type<SceneBlock>& type);

    Ref<SceneObject> Effect() const { return effect; }
    void SetEffect(const Ref<SceneObject>& value) { effect = value; }

    void ShowEffect();
    void DestoryEffect();

    void OnEnabled() override { ShowEffect(); }

private:
    void ShowOwnEffect();
    void RemoveOwnEffect();
    /// The blocks below this one, not this one itself.
    std::vector<Ref<SceneBlock>> Descendants() const;
};

/// Marks what authoring made and a saved level must not keep; it can destroy its whole tree.
class NotSaveToScene : public Component {
public:
    /// The live instances, in creation order.
    static std::vector<Ref<NotSaveToScene>>& list();

    void Destory();

    void OnCreated() override;
    void OnDestroyed() override;
};

/// A check point of a level: obstacles below it carve the nav mesh while it is enabled.
class EditorCheckPoint : public Component {
public:
    int index = 1;
    int rush = 0;

    static void Describe(Type<EditorCheckPoint>& type);

    void Stop();
    void Reset();

    void OnEnabled() override;
};

}  // namespace zorb
