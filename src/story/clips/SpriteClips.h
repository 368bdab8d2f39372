#pragma once

#include "engine/widgets/visuals/Image.h"
#include "story/clips/ClipBases.h"

// The clips of the "Sprites" category. They act on the actor's image; the sprite it had comes back when time
// runs back before them.

namespace zorb::StoryEditor {

/// Gives the actor's image another sprite, for the clip's length or for good with a length of 0.
class SetSprite : public SetStateClip<Ref<Sprite>> {
public:
    Ref<Sprite> sprite;

    static void Describe(Type<SetSprite>& type);

    bool isValid() const override;

protected:
    Ref<Sprite> Read(SceneObject& actor) const override { return actor.GetComponent<Image>()->GetSprite(); }
    void Write(SceneObject& actor, const Ref<Sprite>& value) override {
        actor.GetComponent<Image>()->SetSprite(value);
    }
    Ref<Sprite> Wanted(const Ref<Sprite>&) const override { return sprite; }
};

/// Shows the sprites one after the other over the clip, at a number of frames a second, looping.
class SpriteFlipbook : public TimedActorClip {
public:
    std::vector<Ref<Sprite>> sprites;
    float framesPerSecond = 12;

    static void Describe(Type<SpriteFlipbook>& type);

    bool isValid() const override;

protected:
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnExit() override { OnReverse(); }
    void OnReverse() override;

private:
    Ref<Sprite> original_;
};

}  // namespace zorb::StoryEditor
