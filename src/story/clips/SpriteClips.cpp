/*
 * Changes the sprite of the image on the actor itself, either once or as a looping flipbook
 * computed from clip time.
 */
#include "story/clips/SpriteClips.h"

#include <cmath>

namespace zorb::StoryEditor {
namespace {

bool HasImage(const ActionClip& clip) {
    const Ref<SceneObject> actor = clip.actor();
    return actor && actor->GetComponent<Image>();
}

}  // namespace

void SetSprite::Describe(Type<SetSprite>& type) {
    type.Attribute("Menu", "Sprites").Field("sprite", &SetSprite::sprite);
}

bool SetSprite::isValid() const {
    return HasImage(*this);
}

void SpriteFlipbook::Describe(Type<SpriteFlipbook>& type) {
    type.Attribute("Menu", "Sprites")
        .Field("sprites", &SpriteFlipbook::sprites)
        .Field("framesPerSecond", &SpriteFlipbook::framesPerSecond);
}

bool SpriteFlipbook::isValid() const {
    // The list must not be empty, because OnUpdate takes a remainder by its size.
    return HasImage(*this) && !sprites.empty();
}

void SpriteFlipbook::OnEnter() {
    original_ = Actor().GetComponent<Image>()->GetSprite();
}

void SpriteFlipbook::OnUpdate(float time) {
    // Negative values are cut to 0 before the cast to an unsigned type. At 12 frames a second,
    // time 0.5 gives frame 6, which with 4 sprites shows index 2.
    const auto frame = static_cast<size_t>(std::max(0.0f, std::floor(time * framesPerSecond)));
    Actor().GetComponent<Image>()->SetSprite(sprites[frame % sprites.size()]);
}

void SpriteFlipbook::OnReverse() {
    Actor().GetComponent<Image>()->SetSprite(original_);
}

}  // namespace zorb::StoryEditor
