/*
 * Steps an index through the sprite list and puts the sprite at that index on the object's image.
 * OnStarted finds or adds the image; until then the stepping methods move the index but show
 * nothing. OnFrame adds up the elapsed time and advances while playing, and the stepping methods
 * change the same index by hand, whether playing or paused. All of them draw through Show, which
 * relies on its callers for an image and an index within the list.
 */
#include "ui/widgets/UICustomAnimation.h"

#include "engine/scene/Time.h"

namespace zorb {

void UICustomAnimation::Describe(Type<UICustomAnimation>& type) {
    type.Property("framesPerSecond", &UICustomAnimation::framesPerSecond,
                  &UICustomAnimation::SetFramesPerSecond)
        .Property("loop", &UICustomAnimation::loop, &UICustomAnimation::SetLoop)
        .Property("isNativeSize", &UICustomAnimation::isNativeSize, &UICustomAnimation::SetIsNativeSize)
        .Field("mSpriteList", &UICustomAnimation::mSpriteList);
}

void UICustomAnimation::OnStarted() {
    mSprite = GetSceneObject().GetOrAddComponent<Image>();
    ResetToBeginning();
}

// Leaves the playing flag and the gathered time alone, so an animation that has ended needs Play
// as well to run again.
void UICustomAnimation::ResetToBeginning() {
    mIndex = 0;
    if (mSprite && !mSpriteList.empty()) Show(true);
}

void UICustomAnimation::Show(bool withOwnSizing) {
    const Ref<Sprite>& sprite = mSpriteList[mIndex];
    mSprite->SetSprite(sprite);
    if (!mIsNativeSize || !sprite) return;
    if (withOwnSizing) return mSprite->SetNativeSize();
    // Centres the image's rectangle so that the sprite's pivot falls on the parent's origin: a 100
    // by 60 sprite with its pivot at (20, 30) moves to (30, 0).
    const Vector2 size = sprite->Size(), pivot = sprite->PivotInPixels();
    mSprite->GetRectTransform().SetSizeDelta(size);
    mSprite->GetTransform().SetLocalPosition({size.x * 0.5f - pivot.x, size.y * 0.5f - pivot.y, 0});
}

void UICustomAnimation::OnFrame() {
    // A rate of zero or less stops playback here, before the division below. A list of one sprite
    // has nothing to advance to.
    if (!mActive || mSpriteList.size() <= 1 || mFPS <= 0 || !mSprite) return;
    mDelta += Time::DeltaTime();
    const float frameTime = 1.0f / mFPS;
    if (!(mDelta > frameTime)) return;
    // Keeps the remainder instead of clearing it: at 10 frames per second a delta of 0.25 advances
    // one sprite and carries 0.15 into the next frame.
    mDelta -= frameTime;
    if (++mIndex >= frames()) {
        mIndex = 0;
        mActive = mLoop;
        if (!mLoop) return;  // The last frame stays on the image.
    }
    Show(false);
}

void UICustomAnimation::NextSprite() {
    if (mSpriteList.empty()) return;
    mIndex = (mIndex + 1) % frames();
    if (mSprite) Show(true);
}

void UICustomAnimation::PrevioursSprite() {
    if (mSpriteList.empty()) return;
    // Index 0 wraps to the last sprite. The upper bound covers a list that was shortened from
    // outside: index 5 with 3 sprites left gives 2.
    mIndex = mIndex <= 0 ? frames() - 1 : std::min(mIndex - 1, frames() - 1);
    if (mSprite) Show(true);
}

void UICustomAnimation::CleanUpSpriteList() {
    std::erase_if(mSpriteList, [](const Ref<Sprite>& sprite) { return !sprite; });
    // An emptied list also ends at index 0, since 0 >= 0 holds.
    if (mIndex >= frames()) mIndex = 0;
}

Ref<Sprite> UICustomAnimation::CurSprite() const {
    return mSprite ? mSprite->GetSprite() : nullptr;
}

std::optional<std::string> UICustomAnimation::CurSpriteName() const {
    if (!mSprite) return std::nullopt;
    const Ref<Sprite> sprite = mSprite->GetSprite();
    return sprite ? std::optional(sprite->Name()) : std::nullopt;
}

}  // namespace zorb
