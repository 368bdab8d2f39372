#pragma once

#include "engine/widgets/visuals/Image.h"

namespace zorb {

/// Plays a list of sprites on its object's image, frame by frame, at a fixed rate: looping or stopping on the
/// last frame, paused and stepped by hand. At most one frame advances a rendered frame.
class UICustomAnimation : public Component {
public:
    static void Describe(Type<UICustomAnimation>& type);

    int framesPerSecond() const { return mFPS; }
    void SetFramesPerSecond(int fps) { mFPS = fps; }
    bool loop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    bool isNativeSize() const { return mIsNativeSize; }
    void SetIsNativeSize(bool native) { mIsNativeSize = native; }
    bool isPlaying() const { return mActive; }
    int frames() const { return static_cast<int>(mSpriteList.size()); }
    int FrameIndex() const { return mIndex; }

    std::vector<Ref<Sprite>> mSpriteList;

    void Play() { mActive = true; }
    void Pause() { mActive = false; }
    void ResetToBeginning();
    void NextSprite();
    void PrevioursSprite();
    void CleanUpSpriteList();
    Ref<Sprite> CurSprite() const;
    /// None without an image.
    std::optional<std::string> CurSpriteName() const;

    void OnStarted() override;
    void OnFrame() override;

private:
    void Show(bool withOwnSizing);

    int mFPS = 10;
    bool mLoop = true;
    bool mIsNativeSize = true;
    Ref<Image> mSprite;
    float mDelta = 0;
    int mIndex = 0;
    bool mActive = true;
};

}  // namespace zorb
