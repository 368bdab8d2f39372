#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/EngineObject.h"

namespace zorb {

class SceneObject;

/// What one curve of a clip moves. For the pose of an object the class is "Transform" and the property one
/// of `localPosition.x`, `localRotation.w`, `localScale.z`, `localEulerAngles.y` and their kin; otherwise
/// the property is a described member of the class, a number, or one part of a vector or a colour
/// (`color.a`). A blend shape of a skinned renderer is `blendShape.<name>`.
struct CurveBinding {
    std::string path;  ///< Slash-separated names below the animated object; empty for the object itself.
    std::string type;  ///< The class name of the component.
    std::string property;

    bool operator==(const CurveBinding&) const = default;
};

/// Curves over time for the objects below one root, found by their paths. Times are seconds from 0;
/// the clip is as long as its last key.
class AnimationClip final : public EngineObject {
public:
    struct Curve {
        CurveBinding binding;
        AnimationCurve curve;
    };

    float frameRate = 30;  ///< Frames per second in which the clip was made.
    WrapMode wrapMode = WrapMode::Default;
    bool legacy = false;  ///< Made for the legacy animation component only.

    static void Describe(Type<AnimationClip>& type);

    /// Replaces the curve of that binding; a curve without keys removes it. Throws for a pose property that
    /// does not exist and for a key that is not finite.
    void SetCurve(std::string path, std::string type, std::string property, AnimationCurve curve);
    void ClearCurves();

    const std::vector<Curve>& Curves() const { return curves_; }
    bool Empty() const { return curves_.empty(); }

    float Length() const { return length_; }
    bool IsLooping() const { return Loops(wrapMode); }
    static bool Loops(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

    /// Whether any curve moves the root object itself.
    bool HasRootCurves() const;

    /// The time within the clip at which a playhead that has run `time` seconds stands, by the wrap mode.
    float WrapTime(float time) const { return WrapTime(time, wrapMode); }
    /// The same by another wrap mode; `Default` is the clip's own.
    float WrapTime(float time, WrapMode mode) const;

    /// Poses the object and those below it as the clip has them at that time, at once.
    void SampleAnimation(SceneObject& root, float time);

    /// Changes whenever a curve does.
    uint32_t Version() const { return version_; }

    Ref<EngineObject> Duplicate() const override;
    size_t MemorySize() const override;

private:
    std::vector<Curve> curves_;
    float length_ = 0;
    uint32_t version_ = 1;
};

}  // namespace zorb
