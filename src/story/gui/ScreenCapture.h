#pragma once

#include "story/clips/ClipBases.h"

namespace zorb::StoryEditor {

/// Saves what the director camera draws, as numbered PNG pictures at a frame rate, while the game plays time
/// through the clip. The folder is below the persistent data folder.
class ScreenCapture : public TimedDirectorClip {
public:
    std::string folder = "Captures";
    int frameRate = 30;

    static void Describe(Type<ScreenCapture>& type);

protected:
    void OnEnter() override { nextFrame_ = 0; }
    void OnUpdate(float time) override;

private:
    int nextFrame_ = 0;
};

}  // namespace zorb::StoryEditor
