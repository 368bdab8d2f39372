#pragma once

#include "story/clips/ClipBases.h"
#include "story/gui/DirectorGUI.h"

// The clips of the "Rendering" category: what the director's overlays show over the cutscene. Each shows for
// its length, faded in over the blend-in and out over the blend-out.

namespace zorb::StoryEditor {

/// The base of the overlay clips.
class OverlayClip : public TimedDirectorClip {
public:
    Color color{1, 1, 1, 1};

    static void Describe(Type<OverlayClip>& type);

protected:
    OverlayClip() = default;

    /// What the clip shows, at full strength.
    virtual ScreenOverlay Overlay() const = 0;
    /// Whether the overlay stays after the clip. The base says no.
    virtual bool Stays() const { return false; }

    void OnEnter() override { DirectorGUI::Show(*this, Overlay()); }
    void OnUpdate(float time) override;
    void OnExit() override;
    void OnReverseEnter() override { DirectorGUI::Show(*this, Overlay()); }
    void OnReverse() override { DirectorGUI::Hide(*this); }
    void OnDestroyed() override { DirectorGUI::Hide(*this); }
};

/// Covers the screen with a colour. With no blend-out the screen stays covered after the clip.
class ScreenFader : public OverlayClip {
public:
    ScreenFader();

    static void Describe(Type<ScreenFader>& type);

protected:
    ScreenOverlay Overlay() const override;
    bool Stays() const override { return blendOut() <= 0; }
};

/// A line of subtitles at the bottom of the screen.
class Captions : public OverlayClip {
public:
    std::string text = "...";
    int fontSize = 36;

    static void Describe(Type<Captions>& type);

protected:
    ScreenOverlay Overlay() const override;
};

/// A text at a place on the screen.
class OverlayText : public OverlayClip {
public:
    std::string text = "Hello";
    int fontSize = 48;
    Vector2 position{0.5f, 0.5f};  ///< Share of the screen, from its lower left.
    Vector2 size{1200, 200};       ///< Pixels.

    static void Describe(Type<OverlayText>& type);

protected:
    ScreenOverlay Overlay() const override;
};

/// A picture at a place on the screen.
class OverlayTexture : public OverlayClip {
public:
    Ref<Texture> texture;
    Vector2 position{0.5f, 0.5f};  ///< Share of the screen, from its lower left.
    Vector2 size{256, 256};        ///< Pixels.

    static void Describe(Type<OverlayTexture>& type);

    bool isValid() const override { return static_cast<bool>(texture); }

protected:
    ScreenOverlay Overlay() const override;
};

}  // namespace zorb::StoryEditor
