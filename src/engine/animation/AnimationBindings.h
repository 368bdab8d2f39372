#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace zorb {

class AvatarMask;
class Member;

/// Whether a transform property of a clip exists, such as `localPosition.x`.
bool IsPoseProperty(std::string_view property);

/// A family of animated numbers that no class description lists, such as the weights of a renderer's blend
/// shapes: the properties of that class that start with the prefix, the rest naming one of them.
struct IndexedProperty {
    std::string type;
    std::string prefix;                                                ///< Such as "blendShape.".
    std::function<int(Component& owner, std::string_view name)> find;  ///< -1 when there is none.
    std::function<float(Component& owner, int index)> get;
    std::function<void(Component& owner, int index, float value)> set;

    /// For this run.
    static void Add(IndexedProperty property);
};

/// One object's local pose as animation sees it, and which of its parts a clip moves.
struct TransformPose {
    enum Part : uint8_t { Position = 1, Rotation = 2, Scale = 4 };

    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    uint8_t parts = 0;
};

/// What clips, mixers and graphs give for every target of one set of bindings. Parts that nothing animates
/// hold the targets' resting values, so poses can be mixed without asking who moves what.
struct Pose {
    std::vector<TransformPose> transforms;  ///< By target; the first is the animated root.
    std::vector<float> values;              ///< By property target.
    std::vector<uint8_t> valueParts;        ///< 1 where a clip moves the value.

    /// How the root moved since the last evaluation, in its own space at the start of the step.
    Vector3 rootDeltaPosition{0};
    Quaternion rootDeltaRotation{1, 0, 0, 0};

    /// Only while the pose is a weighted sum: the weight summed so far of the poses that move each part, by
    /// target the position, rotation and scale, by property the value, and the root's motion.
    std::vector<Vector3> transformWeights;
    std::vector<float> valueWeights;
    float rootWeight = 0;
};

/// The objects and values that clips move below one root, found by path once and reused: a clip's curves
/// are matched to them the first time the clip is sampled, and again when the clip changes. Paths that are
/// missing are reported once and then ignored.
class AnimationBindings {
public:
    explicit AnimationBindings(Transform& root);

    Transform& Root() const { return *root_; }
    int TransformCount() const { return static_cast<int>(transforms_.size()); }
    const std::string& PathOf(int target) const { return paths_[target]; }

    /// The resting pose, taken when each target was first bound, with no part marked as animated.
    const Pose& Defaults() const { return defaults_; }
    Pose NewPose() const { return defaults_; }

    /// Grows a pose made before further targets were bound; they start at rest.
    void Fit(Pose& pose) const;

    /// Grows a weighted sum the same way: none of the poses summed so far moves its new targets.
    void FitSum(Pose& sum) const;

    /// Makes the pose the resting one without giving up its memory.
    void Reset(Pose& pose) const { pose = defaults_; }

    /// Makes the pose the clip's at that playhead time (wrapped by the mode, by default the clip's own),
    /// over the resting pose.
    void Sample(const AnimationClip& clip, float time, Pose& pose, WrapMode mode = WrapMode::Default) {
        SampleLocal(clip, clip.WrapTime(time, mode), pose);
    }

    /// The same at a time within the clip, wrapped already by the caller.
    void SampleLocal(const AnimationClip& clip, float localTime, Pose& pose);

    /// The root's motion as the playhead runs from one time to another, counting whole loops.
    void SampleRootMotion(const AnimationClip& clip, float from, float to, Pose& pose,
                          WrapMode mode = WrapMode::Default);

    /// Writes the animated parts. With `rootMotion` the root's position and rotation are left to the caller.
    /// What the same writer moved when it last applied a pose and no longer moves goes back to rest; what
    /// others move is theirs. The writer is whoever poses these targets once a frame: a graph's output, a
    /// component.
    void Apply(const Pose& pose, bool rootMotion, Object* writer = nullptr);

    /// Whether the mask lets a layer move that target; without a mask it moves all.
    bool Admits(const AvatarMask* mask, int target) const;

    /// Forgets every target and clip, so that the next sample finds them again in the present hierarchy.
    void Rebind();

    /// Starts fetching the lists that sampling and applying a pose read, in two stages: the lists, then the
    /// objects that they name.
    void Prefetch(int stage) const;

private:
    friend class ScratchPose;
    friend class EvaluationDepth;

    /// A described member of a component, or a part of it, or one of an indexed family.
    struct Property {
        Ref<Component> owner;
        const Member* member = nullptr;
        int part = -1;
        const IndexedProperty* indexed = nullptr;
        std::string key;
    };

    /// Where each curve of a clip goes: a part of a target's pose or a property. -1 for nowhere.
    struct CurveTarget {
        int target = -1;
        int slot = 0;  ///< 0-2 position, 3-6 rotation x y z w, 7-9 scale, 10-12 Euler angles; the property.
    };

    struct ClipMap {
        uint32_t version = 0;
        std::vector<CurveTarget> curves;
        bool hasEuler = false;
    };

    const ClipMap& MapOf(const AnimationClip& clip);
    CurveTarget Bind(const AnimationClip& clip, const CurveBinding& binding);
    int TransformTarget(const std::string& path);
    int PropertyTarget(Transform& transform, const CurveBinding& binding);
    void SampleRoot(const AnimationClip& clip, float time, Vector3& position, Quaternion& rotation);

    Ref<Transform> root_;
    // The targets, by index: what a frame writes apart from the paths that only binding and masks read.
    std::vector<Ref<Transform>> transforms_;
    std::vector<std::string> paths_;
    std::vector<Property> properties_;
    Pose defaults_;

    /// What one writer moved when it last applied a pose. Forgotten once the writer is gone.
    struct Written {
        const Object* writer = nullptr;
        Weak<Object> alive;
        std::vector<uint8_t> transformParts;
        std::vector<uint8_t> valueParts;
    };
    Written& WrittenBy(Object* writer);
    std::vector<Written> written_;

    // An object plays a few clips, so a short list that is searched in order is quicker than a table.
    std::vector<int> clipIds_;  ///< The clips' instance ids.
    std::vector<ClipMap> clipMaps_;

    int evaluationDepth_ = 0;
    int evaluationCount_ = 0;
    /// Reused from frame to frame, so that a steady animation allocates nothing.
    std::vector<std::pair<int, Vector3>> eulers_;
};

/// Counts how deeply playables are being evaluated into these bindings, and how many in one evaluation, and
/// refuses to go past the limits: a graph that shares its playables can otherwise take exponential time.
class EvaluationDepth {
public:
    static constexpr int limit = 256;
    static constexpr int countLimit = 100000;

    /// Starts the count of one evaluation.
    static void Begin(AnimationBindings& bindings) { bindings.evaluationCount_ = 0; }

    explicit EvaluationDepth(AnimationBindings& bindings);
    ~EvaluationDepth() { --bindings_.evaluationDepth_; }
    EvaluationDepth(const EvaluationDepth&) = delete;
    EvaluationDepth& operator=(const EvaluationDepth&) = delete;

private:
    AnimationBindings& bindings_;
};

/// A pose borrowed for the length of a scope from a pool that all bindings of a thread share, so that the
/// poses being mixed stay in the processor's cache from one animated object to the next. Scopes nest. It is
/// handed out at rest, or as it was left when whoever borrows it fills it whole, as evaluating a playable
/// does.
class ScratchPose {
public:
    enum class Start { AtRest, ToBeFilled };

    explicit ScratchPose(AnimationBindings& bindings, Start start = Start::AtRest);
    ~ScratchPose();
    ScratchPose(const ScratchPose&) = delete;
    ScratchPose& operator=(const ScratchPose&) = delete;

    Pose& operator*() const { return *pose_; }
    Pose* operator->() const { return pose_; }

private:
    Pose* pose_;
};

// Mixing, as free functions over poses of the same bindings.

/// Every part zero, for a weighted sum.
void ClearForSum(Pose& pose);

/// Adds the parts that the pose animates, scaled by the weight; each part counts only the weights of the
/// poses that move it. Rotations are taken on the same side as the sum so far.
void AddWeighted(Pose& sum, const Pose& pose, float weight);

/// Ends a weighted sum. A part that the poses moving it weigh less than `whole` takes what they lack of it
/// from the resting pose; with `normalize` it is then divided by the larger of the two, so that the poses
/// that do not move a part do not thin it out. Parts that none moves rest.
void FinishSum(Pose& sum, const Pose& defaults, float whole, bool normalize);

/// Moves the parts that the layer animates and the mask admits toward the layer by the weight. With
/// `takeUnanimated`, parts that nothing in the base animates become the layer's whole.
void Override(Pose& base, const Pose& layer, float weight, const AnimationBindings& bindings,
              const AvatarMask* mask, bool takeUnanimated = false);

}  // namespace zorb
