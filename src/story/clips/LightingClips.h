#pragma once

#include "engine/graphics/RenderSettings.h"
#include "story/clips/ClipBases.h"

// The "Environment" clips that change how the scene is lit: blended to their values over the blend-in, back
// over the blend-out, and put back when time runs back before them.

namespace zorb::StoryEditor {

/// Blends the scene's ambient light to a colour and an intensity.
class AnimateAmbientLighting : public TimedDirectorClip {
public:
    Color ambientColor{0.5f, 0.5f, 0.6f, 1};
    float ambientIntensity = 1;

    static void Describe(Type<AnimateAmbientLighting>& type);

protected:
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnExit() override { OnReverse(); }
    void OnReverse() override;

private:
    Color color_;
    float intensity_ = 1;
};

/// Switches the scene's fog on and blends its colour, density and distances.
class AnimateFog : public TimedDirectorClip {
public:
    Color fogColor{0.6f, 0.6f, 0.65f, 1};
    float fogDensity = 0.05f;
    float fogStartDistance = 0;
    float fogEndDistance = 100;

    static void Describe(Type<AnimateFog>& type);

protected:
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnExit() override { OnReverse(); }
    void OnReverse() override;

private:
    RenderSettings::Values saved_;
};

}  // namespace zorb::StoryEditor
