/*
 * Matches the curves of animation clips to transforms and component values below one root,
 * evaluates them into poses, blends those poses and writes the result to the scene. Targets are
 * numbered in the order they are bound, and that number indexes the target lists, the resting pose
 * in defaults_ and the poses, so these lists grow together. Sampling gets a clip's targets from
 * MapOf, which binds them on first use or after a version change, then evaluates the curves over a
 * copy of the resting pose. A weighted blend runs ClearForSum, AddWeighted for the poses and
 * FinishSum, while Override lays one pose over another. Apply writes the animated parts and keeps
 * a record per writer in written_.
 */
#include "engine/animation/AnimationBindings.h"

#include "engine/animation/AvatarMask.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

// Each name is the first slot of its group, so a slot minus that start is the component within the
// group: localScale.y is slot 8, and 8 - 7 gives scale[1]. Code below tells groups apart with
// less-than tests, so the starts must stay in ascending order.
enum Slot { PositionSlot = 0, RotationSlot = 3, ScaleSlot = 7, EulerSlot = 10 };

/// The pose properties of a transform and where each goes.
constexpr std::pair<std::string_view, int> poseProperties[] = {
    {"localPosition.x", PositionSlot},     {"localPosition.y", PositionSlot + 1},
    {"localPosition.z", PositionSlot + 2}, {"localRotation.x", RotationSlot},
    {"localRotation.y", RotationSlot + 1}, {"localRotation.z", RotationSlot + 2},
    {"localRotation.w", RotationSlot + 3}, {"localScale.x", ScaleSlot},
    {"localScale.y", ScaleSlot + 1},       {"localScale.z", ScaleSlot + 2},
    {"localEulerAngles.x", EulerSlot},     {"localEulerAngles.y", EulerSlot + 1},
    {"localEulerAngles.z", EulerSlot + 2},
};

int PoseSlot(std::string_view property) {
    for (const auto& [name, slot] : poseProperties) {
        if (name == property) return slot;
    }
    return -1;
}

/// glm keeps x, y, z, w in that order in memory, which is the order of the slots.
float& QuaternionPart(Quaternion& rotation, int index) {
    return rotation[index];
}

// Sets one component and marks the whole part as animated: slot 5 sets component 5 - 3 = 2 of the
// rotation, its z. Euler slots write nothing, because an angle cannot be stored in a quaternion
// component; the samplers gather those angles themselves.
void Write(TransformPose& pose, int slot, float value) {
    if (slot < RotationSlot) {
        pose.position[slot - PositionSlot] = value;
        pose.parts |= TransformPose::Position;
    } else if (slot < ScaleSlot) {
        QuaternionPart(pose.rotation, slot - RotationSlot) = value;
        pose.parts |= TransformPose::Rotation;
    } else if (slot < EulerSlot) {
        pose.scale[slot - ScaleSlot] = value;
        pose.parts |= TransformPose::Scale;
    }
}

// Blended or separately evaluated components seldom have unit length, so they are divided by it
// here. A length near zero has no usable direction, a NaN fails the first comparison and an
// infinity the second; all of these give the fallback.
Quaternion SafeNormalized(const Quaternion& rotation, const Quaternion& fallback) {
    const float length = glm::length(rotation);
    return length > 1e-6f && IsFinite(length) ? rotation / length : fallback;
}

int PartIndex(std::string_view name) {
    if (name == "x" || name == "r") return 0;
    if (name == "y" || name == "g") return 1;
    if (name == "z" || name == "b") return 2;
    if (name == "w" || name == "a") return 3;
    return -1;
}

// Part -1 means the value is itself a number. A part that the vector is too short for, such as z
// of a Vector2, falls through the tests and ends in the throw.
float ReadPart(const Value& value, int part) {
    if (part < 0) return static_cast<float>(value.AsNumber());
    if (const auto* v = value.If<Vector2>(); v && part < 2) return (*v)[part];
    if (const auto* v = value.If<Vector3>(); v && part < 3) return (*v)[part];
    if (const auto* v = value.If<Vector4>()) return (*v)[part];
    if (const auto* v = value.If<Color>()) return v->ToVector()[part];
    value.ThrowNot("a vector or a colour with that part");
}

Value WithPart(const Value& value, int part, float number) {
    if (part < 0) return number;
    if (auto v = value.If<Vector2>()) {
        Vector2 changed = *v;
        changed[part] = number;
        return changed;
    }
    if (auto v = value.If<Vector3>()) {
        Vector3 changed = *v;
        changed[part] = number;
        return changed;
    }
    if (auto v = value.If<Vector4>()) {
        Vector4 changed = *v;
        changed[part] = number;
        return changed;
    }
    // Whatever is not a number or a vector is taken for a colour here. This relies on
    // PropertyTarget having read the same member and part through ReadPart, which throws for other
    // kinds.
    Vector4 changed = value.If<Color>()->ToVector();
    changed[part] = number;
    return Color(changed);
}

PerRun<std::vector<IndexedProperty>> indexedProperties;

/// The scratch poses, of which the first `inUse` are borrowed. They never move once made. The pool outlives
/// every run, so that a pose borrowed while an engine shuts down is still there to be given back.
struct ScratchPool {
    std::vector<std::unique_ptr<Pose>> poses;
    size_t inUse = 0;
};

thread_local ScratchPool scratchPool;

}  // namespace

void IndexedProperty::Add(IndexedProperty property) {
    indexedProperties->push_back(std::move(property));
}

bool IsPoseProperty(std::string_view property) {
    return PoseSlot(property) >= 0;
}

AnimationBindings::AnimationBindings(Transform& root) : root_(&root) {
    // The empty path is bound before anything else so that it takes index 0. Apply, AddWeighted
    // and Override all treat target 0 as the root, and Rebind does the same after clearing the
    // lists.
    TransformTarget("");
}

EvaluationDepth::EvaluationDepth(AnimationBindings& bindings) : bindings_(bindings) {
    // Both checks come before the depth is raised, because the destructor does not run for an
    // object whose constructor throws; raising it first would leave the depth one too high for
    // good. 256 nested scopes pass and the 257th throws.
    if (bindings.evaluationDepth_ >= limit) {
        throw Error(ErrorKind::InvalidOperation, "a playable graph may not nest deeper than {} playables",
                    limit);
    }
    if (++bindings.evaluationCount_ > countLimit) {
        throw Error(ErrorKind::InvalidOperation,
                    "a playable graph may not evaluate more than {} playables at once; does it share them?",
                    countLimit);
    }
    ++bindings.evaluationDepth_;
}

// The pool works as a stack: with two poses made and both borrowed, a third is made and handed out
// as index 2. With ToBeFilled the pose still holds the targets and values of its last borrower,
// perhaps of other bindings, so it must be overwritten whole before it is read.
ScratchPose::ScratchPose(AnimationBindings& bindings, Start start) {
    ScratchPool& pool = scratchPool;
    if (pool.inUse == pool.poses.size()) pool.poses.push_back(std::make_unique<Pose>());
    pose_ = pool.poses[pool.inUse++].get();
    if (start == Start::AtRest) bindings.Reset(*pose_);
}

ScratchPose::~ScratchPose() {
    // Only the count goes down, so scopes must end in the reverse order of their making, and on
    // the thread that made them, since the pool is per thread. The pose keeps its memory for the
    // next borrower.
    --scratchPool.inUse;
}

// The resting pose is dropped too and is taken afresh from whatever the objects hold when they are
// bound again, which may be an animated state. Target numbers start over, so poses made earlier no
// longer match: Fit only grows a pose and cannot renumber it.
void AnimationBindings::Rebind() {
    transforms_.clear();
    paths_.clear();
    properties_.clear();
    clipIds_.clear();
    clipMaps_.clear();
    written_.clear();
    defaults_ = {};
    TransformTarget("");
}

int AnimationBindings::TransformTarget(const std::string& path) {
    for (size_t i = 0; i < paths_.size(); ++i) {
        if (paths_[i] == path) return static_cast<int>(i);
    }
    const Ref<Transform> found = root_->Find(path);
    if (!found) return -1;
    transforms_.push_back(found);
    paths_.push_back(path);
    // The index of a target must be the same in transforms_, paths_ and defaults_.transforms, so
    // all three grow together. The values that the object has at this moment become its resting
    // pose.
    defaults_.transforms.push_back({found->LocalPosition(), found->LocalRotation(), found->LocalScale(), 0});
    return static_cast<int>(transforms_.size() - 1);
}

int AnimationBindings::PropertyTarget(Transform& transform, const CurveBinding& binding) {
    // The path is part of the key because the same component type and property may be animated on
    // several objects below the root.
    const std::string key = binding.path + ":" + binding.type + "." + binding.property;
    for (size_t i = 0; i < properties_.size(); ++i) {
        if (properties_[i].key == key) return static_cast<int>(i);
    }
    const TypeInfo* type = TypeInfo::Find(binding.type);
    const Ref<Component> owner = type ? transform.GetSceneObject().GetComponent(*type) : nullptr;
    if (!owner) return -1;

    // The first family whose type and prefix fit decides the matter: if it does not know the rest
    // of the name, the search ends without trying later families or the described members.
    for (const IndexedProperty& family : *indexedProperties) {
        if (family.type != binding.type || !binding.property.starts_with(family.prefix)) continue;
        const int index =
            family.find(*owner, std::string_view(binding.property).substr(family.prefix.size()));
        if (index < 0) return -1;
        properties_.push_back({owner, nullptr, index, &family, key});
        defaults_.values.push_back(family.get(*owner, index));
        defaults_.valueParts.push_back(0);
        return static_cast<int>(properties_.size() - 1);
    }

    const size_t dot = binding.property.rfind('.');
    // The full name is tried as a member first and split only when that fails. For "color.g" the
    // member is then "color" and the part 1; a suffix that PartIndex does not know gives no
    // target.
    const Member* member = owner->GetType().FindMember(binding.property);
    int part = -1;
    if (!member && dot != std::string::npos) {
        member = owner->GetType().FindMember(std::string_view(binding.property).substr(0, dot));
        part = PartIndex(std::string_view(binding.property).substr(dot + 1));
        if (part < 0) member = nullptr;
    }
    if (!member || !member->writable) return -1;

    // Reading comes before any list grows, so a member that cannot be read as a number throws
    // while properties_, defaults_.values and defaults_.valueParts still have equal lengths.
    const float resting = ReadPart(member->Get(*owner), part);
    properties_.push_back({owner, member, part, nullptr, key});
    defaults_.values.push_back(resting);
    defaults_.valueParts.push_back(0);
    return static_cast<int>(properties_.size() - 1);
}

AnimationBindings::CurveTarget AnimationBindings::Bind(const AnimationClip& clip,
                                                       const CurveBinding& binding) {
    const int target = TransformTarget(binding.path);
    if (target < 0) {
        Log::Warning("clip {} animates \"{}\", which {} does not have", clip.Name(), binding.path,
                     root_->Name());
        // The empty result has target -1, which SampleLocal skips. It is kept in the clip's map
        // like any other, so the warning is not repeated until the clip's version changes or the
        // bindings are rebound.
        return {};
    }
    if (binding.type == "Transform") return {target, PoseSlot(binding.property)};
    const int property = PropertyTarget(*transforms_[target], binding);
    if (property < 0) {
        Log::Warning("clip {} animates {}.{} on \"{}\", which has no such value", clip.Name(), binding.type,
                     binding.property, binding.path);
        return {};
    }
    // A slot of -1 tells SampleLocal that the target is an index into the pose's values, not its
    // transforms.
    return {property, -1};
}

const AnimationBindings::ClipMap& AnimationBindings::MapOf(const AnimationClip& clip) {
    const auto held = std::ranges::find(clipIds_, clip.InstanceId());
    // For a clip not seen before this is the old size of clipIds_, which is where the two lines
    // below append, so the index is right in both cases. The two lists must grow together.
    const size_t index = held - clipIds_.begin();
    if (held == clipIds_.end()) {
        clipIds_.push_back(clip.InstanceId());
        clipMaps_.emplace_back();
    }
    ClipMap& map = clipMaps_[index];
    if (map.version == clip.Version()) return map;
    map = {clip.Version(), {}, false};
    for (const auto& curve : clip.Curves()) {
        map.curves.push_back(Bind(clip, curve.binding));
        map.hasEuler |= map.curves.back().slot >= EulerSlot;
    }
    return map;
}

// New entries are zero rather than at rest, because a sum must hold only what was added with a
// weight. Their zero weights make FinishSum put the resting values in.
void AnimationBindings::FitSum(Pose& sum) const {
    for (size_t i = sum.transforms.size(); i < defaults_.transforms.size(); ++i) {
        sum.transforms.push_back({Vector3(0), Quaternion(0, 0, 0, 0), Vector3(0), 0});
    }
    sum.transformWeights.resize(sum.transforms.size(), Vector3(0));
    sum.values.resize(defaults_.values.size(), 0.0f);
    sum.valueParts.resize(defaults_.values.size(), 0);
    sum.valueWeights.resize(sum.values.size(), 0.0f);
}

void AnimationBindings::Fit(Pose& pose) const {
    // Targets found since the pose was made start at rest.
    for (size_t i = pose.transforms.size(); i < defaults_.transforms.size(); ++i) {
        pose.transforms.push_back(defaults_.transforms[i]);
    }
    for (size_t i = pose.values.size(); i < defaults_.values.size(); ++i) {
        pose.values.push_back(defaults_.values[i]);
        pose.valueParts.push_back(0);
    }
}

void AnimationBindings::SampleLocal(const AnimationClip& clip, float local, Pose& pose) {
    // The map must be fetched before the pose is copied from defaults_: binding a new clip can add
    // targets, and a copy made earlier would be too short for the indexes that the curves then
    // use.
    const ClipMap& map = MapOf(clip);
    pose = defaults_;

    // Euler angles are gathered whole before they become a rotation.
    auto& eulers = eulers_;
    eulers.clear();
    const auto& curves = clip.Curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        const CurveTarget& to = map.curves[i];
        if (to.target < 0) continue;
        const float value = curves[i].curve.Evaluate(local);
        if (to.slot < 0) {
            pose.values[to.target] = value;
            pose.valueParts[to.target] = 1;
        } else if (to.slot < EulerSlot) {
            Write(pose.transforms[to.target], to.slot, value);
        } else {
            auto found = std::ranges::find(eulers, to.target, &std::pair<int, Vector3>::first);
            if (found == eulers.end()) {
                // Angles start from the rotation the pose has so far, so an axis without a curve
                // keeps its angle. With resting angles (0, 90, 0) and only an x curve giving 30,
                // the result is (30, 90, 0).
                eulers.emplace_back(to.target, ToEuler(pose.transforms[to.target].rotation));
                found = eulers.end() - 1;
            }
            found->second[to.slot - EulerSlot] = value;
        }
    }
    // This runs after all curves, so where a target has both kinds of rotation curve, the Euler
    // angles replace the quaternion.
    for (const auto& [target, angles] : eulers) {
        pose.transforms[target].rotation = FromEuler(angles);
        pose.transforms[target].parts |= TransformPose::Rotation;
    }
    // Quaternion components come from four separate curves, or only some of them with the rest
    // from the resting pose, so the result needs normalizing before it is blended or applied.
    for (size_t i = 0; i < pose.transforms.size(); ++i) {
        TransformPose& part = pose.transforms[i];
        if (part.parts & TransformPose::Rotation) {
            part.rotation = SafeNormalized(part.rotation, defaults_.transforms[i].rotation);
        }
    }
}

void AnimationBindings::SampleRoot(const AnimationClip& clip, float local, Vector3& position,
                                   Quaternion& rotation) {
    // Motion is measured in the clip's own frame, whatever the object's resting pose.
    TransformPose root;
    Vector3 angles{};
    bool euler = false;
    // Curves are picked by their binding instead of through MapOf, so nothing is bound here. Scale
    // curves match neither branch, as scale plays no part in root motion.
    for (const auto& curve : clip.Curves()) {
        if (!curve.binding.path.empty() || curve.binding.type != "Transform") continue;
        const int slot = PoseSlot(curve.binding.property);
        if (slot >= EulerSlot) {
            if (!euler) angles = ToEuler(root.rotation);
            euler = true;
            angles[slot - EulerSlot] = curve.curve.Evaluate(local);
        } else if (slot < ScaleSlot) {
            Write(root, slot, curve.curve.Evaluate(local));
        }
    }
    position = root.position;
    rotation = euler ? FromEuler(angles) : SafeNormalized(root.rotation, Quaternion(1, 0, 0, 0));
}

void AnimationBindings::SampleRootMotion(const AnimationClip& clip, float from, float to, Pose& pose,
                                         WrapMode mode) {
    // The step is cleared first, so that a clip without root curves, an empty clip or a step of no
    // length reports no motion instead of what the pose held before.
    pose.rootDeltaPosition = Vector3(0);
    pose.rootDeltaRotation = Quaternion(1, 0, 0, 0);
    const float length = clip.Length();
    if (!clip.HasRootCurves() || length <= 0 || from == to) return;

    // Loops are counted from the same numbers that place the playhead, so a step that ends exactly on a
    // loop's end is neither counted twice nor lost.
    if (mode == WrapMode::Default) mode = clip.wrapMode;
    const bool looping = mode == WrapMode::Loop;
    const float loopsBefore = looping ? std::floor(from / length) : 0;
    const float loopsAfter = looping ? std::floor(to / length) : 0;
    const auto local = [&](float time, float loops) {
        // A looping time is brought into the clip by the loop count already taken, and the clamp
        // catches rounding at either end. With length 1, a step from 0.5 to 1 counts one loop and
        // samples its end at 0.
        return looping ? Clamp(time - loops * length, 0, length) : clip.WrapTime(time, mode);
    };
    Vector3 start, end;
    Quaternion startRotation, endRotation;
    SampleRoot(clip, local(from, loopsBefore), start, startRotation);
    SampleRoot(clip, local(to, loopsAfter), end, endRotation);
    Vector3 moved = end - start;
    Quaternion turned = glm::inverse(startRotation) * endRotation;

    // Each whole loop that was crossed adds the path from the clip's first frame to its last.
    if (const int loops = static_cast<int>(loopsAfter - loopsBefore); loops != 0) {
        Vector3 first, last;
        Quaternion firstRotation, lastRotation;
        SampleRoot(clip, 0, first, firstRotation);
        SampleRoot(clip, length, last, lastRotation);
        // With length 1 and a root that moves 4 units per loop at even speed, a step from 0.75 to
        // 2.25 samples 3 and 1, a difference of -2; two loops add 8, which gives 6. Played
        // backward the count is negative and the path is subtracted.
        moved += static_cast<float>(loops) * (last - first);
        const Quaternion lap = glm::inverse(firstRotation) * lastRotation;
        for (int i = 0; i < std::abs(loops); ++i) turned = (loops > 0 ? lap : glm::inverse(lap)) * turned;
    }
    pose.rootDeltaPosition = glm::inverse(startRotation) * moved;
    pose.rootDeltaRotation = SafeNormalized(turned, Quaternion(1, 0, 0, 0));
}

// Callers that pass no writer share one entry, which is never dropped as dead. The reference
// points into written_, so it holds only until that list next changes.
AnimationBindings::Written& AnimationBindings::WrittenBy(Object* writer) {
    for (Written& held : written_) {
        if (held.writer == writer && (!writer || held.alive)) return held;
    }
    // A new writer: the graphs that are gone, whose memory it may even have, are forgotten first.
    std::erase_if(written_, [](const Written& held) { return held.writer && !held.alive; });
    written_.push_back({writer, Weak<Object>(writer), {}, {}});
    return written_.back();
}

void AnimationBindings::Apply(const Pose& pose, bool rootMotion, Object* writer) {
    Written& written = WrittenBy(writer);
    written.transformParts.resize(transforms_.size(), 0);
    written.valueParts.resize(properties_.size(), 0);
    for (size_t i = 0; i < transforms_.size(); ++i) {
        const uint8_t now = i < pose.transforms.size() ? pose.transforms[i].parts : 0;
        // The record is brought up to date before any early exit. If the writer moved position and
        // rotation last time (3) and now moves rotation only (2), rest is 3 & ~2 = 1: the rotation
        // is written from the pose and the position goes back to rest.
        const uint8_t before = std::exchange(written.transformParts[i], now);
        // Objects that nothing moves, now or the last time, are passed over without looking at them.
        const uint8_t rest = before & ~now;
        if (!now && !rest) continue;
        Transform* transform = transforms_[i].Get();
        if (!transform) continue;
        const bool root = i == 0 && rootMotion;
        const TransformPose& part = now ? pose.transforms[i] : defaults_.transforms[i];
        const TransformPose& resting = defaults_.transforms[i];
        const auto write = [&](uint8_t bit) -> const TransformPose* {
            if (now & bit) return &part;
            if (rest & bit) return &resting;
            return nullptr;
        };
        if (const TransformPose* from = write(TransformPose::Position); from && !root)
            transform->SetLocalPosition(from->position);
        if (const TransformPose* from = write(TransformPose::Rotation); from && !root)
            transform->SetLocalRotation(from->rotation);
        if (const TransformPose* from = write(TransformPose::Scale)) transform->SetLocalScale(from->scale);
    }
    for (size_t i = 0; i < properties_.size(); ++i) {
        const Property& property = properties_[i];
        const bool now = i < pose.values.size() && pose.valueParts[i];
        const bool before = std::exchange(written.valueParts[i], now ? 1 : 0);
        if ((!now && !before) || !property.owner) continue;
        const float value = now ? pose.values[i] : defaults_.values[i];
        Guarded([&] {
            Component& owner = *property.owner;
            if (property.indexed) return property.indexed->set(owner, property.part, value);
            // The member is read again for each part, so its other components keep their present
            // values, and curves for color.r and color.g build on one another instead of
            // overwriting each other.
            const Value held = property.part < 0 ? Value() : property.member->Get(owner);
            property.member->Set(owner, WithPart(held, property.part, value));
        });
    }
}

void AnimationBindings::Prefetch(int stage) const {
    const auto list = [](const auto& items) {
        zorb::Prefetch(items.data(), items.size() * sizeof(items[0]));
    };
    // Stage 0 is the later step: it walks the lists that the other stage starts fetching, so
    // calling it first would wait on the very memory that is meant to be fetched ahead.
    if (stage == 0) {
        for (const Ref<Transform>& target : transforms_) {
            if (const auto* transform = static_cast<const Transform*>(target.Identity()))
                transform->PrefetchLocalPose();
        }
        for (const Written& held : written_) list(held.transformParts);
        for (const ClipMap& map : clipMaps_) list(map.curves);
        return;
    }
    list(transforms_);
    list(defaults_.transforms);
    list(written_);
    list(clipIds_);
    list(clipMaps_);
}

bool AnimationBindings::Admits(const AvatarMask* mask, int target) const {
    return !mask || mask->Admits(paths_[target]);
}

void ClearForSum(Pose& pose) {
    // The rotation is all zeros and not the identity, which would act as a pose of weight 1 in the
    // sum.
    for (TransformPose& part : pose.transforms) part = {Vector3(0), Quaternion(0, 0, 0, 0), Vector3(0), 0};
    std::ranges::fill(pose.values, 0.0f);
    std::ranges::fill(pose.valueParts, 0);
    pose.transformWeights.assign(pose.transforms.size(), Vector3(0));
    pose.valueWeights.assign(pose.values.size(), 0.0f);
    pose.rootDeltaPosition = Vector3(0);
    pose.rootDeltaRotation = Quaternion(0, 0, 0, 0);
    pose.rootWeight = 0;
}

void AddWeighted(Pose& sum, const Pose& pose, float weight) {
    if (weight <= 0) return;
    const size_t transforms = std::min(sum.transforms.size(), pose.transforms.size());
    for (size_t i = 0; i < transforms; ++i) {
        const TransformPose& from = pose.transforms[i];
        if (!from.parts) continue;
        TransformPose& into = sum.transforms[i];
        Vector3& weights = sum.transformWeights[i];
        if (from.parts & TransformPose::Position) {
            into.position += weight * from.position;
            weights[0] += weight;
        }
        if (from.parts & TransformPose::Rotation) {
            // A quaternion and its negative are the same rotation, yet adding them cancels out.
            // Turning the new one to the side of the sum avoids that; the first one meets a zero
            // sum, where the dot product is 0 and the sign stays positive.
            const float side = glm::dot(into.rotation, from.rotation) < 0 ? -1.0f : 1.0f;
            into.rotation = into.rotation + (side * weight) * from.rotation;
            weights[1] += weight;
        }
        if (from.parts & TransformPose::Scale) {
            into.scale += weight * from.scale;
            weights[2] += weight;
        }
        into.parts |= from.parts;
    }
    const size_t values = std::min(sum.values.size(), pose.values.size());
    for (size_t i = 0; i < values; ++i) {
        if (!pose.valueParts[i]) continue;
        sum.values[i] += weight * pose.values[i];
        sum.valueWeights[i] += weight;
        sum.valueParts[i] = 1;
    }
    // The root's motion is a share of the poses that move the root.
    if (!pose.transforms.empty() && pose.transforms[0].parts) {
        sum.rootDeltaPosition += weight * pose.rootDeltaPosition;
        const float side = glm::dot(sum.rootDeltaRotation, pose.rootDeltaRotation) < 0 ? -1.0f : 1.0f;
        sum.rootDeltaRotation = sum.rootDeltaRotation + (side * weight) * pose.rootDeltaRotation;
        sum.rootWeight += weight;
    }
}

// With whole 1, a position of 8 at weight 0.25 sums to 2; a resting 4 adds 0.75 * 4 = 3, giving 5.
// Positions 4 and 8 at weight 1 each sum to 12, which normalize divides by 2 to give 6 and which
// otherwise stays 12. The defaults must cover at least as many targets as the sum.
void FinishSum(Pose& sum, const Pose& defaults, float whole, bool normalize) {
    // Positions, scales and values; rotations are added up the same way and then made unit length.
    const auto finish = [&](auto& value, float weight, const auto& resting) {
        if (weight <= 0) {
            value = resting;
            return;
        }
        if (weight < whole) value += (whole - weight) * resting;
        if (normalize) value /= std::max(weight, whole);
    };
    const auto turn = [&](Quaternion& rotation, float weight, const Quaternion& resting) {
        if (weight <= 0) {
            rotation = resting;
            return;
        }
        if (weight < whole) {
            const float side = glm::dot(rotation, resting) < 0 ? -1.0f : 1.0f;
            rotation = rotation + (side * (whole - weight)) * resting;
        }
        // Rotations are brought to unit length whether or not normalize is set, since a longer or
        // shorter quaternion is not a stronger or weaker turn.
        rotation = SafeNormalized(rotation, resting);
    };
    for (size_t i = 0; i < sum.transforms.size(); ++i) {
        TransformPose& part = sum.transforms[i];
        const TransformPose& rest = defaults.transforms[i];
        const Vector3 weights = sum.transformWeights[i];
        finish(part.position, weights[0], rest.position);
        turn(part.rotation, weights[1], rest.rotation);
        finish(part.scale, weights[2], rest.scale);
    }
    for (size_t i = 0; i < sum.values.size(); ++i)
        finish(sum.values[i], sum.valueWeights[i], defaults.values[i]);
    // The root's motion rests at no movement and no turn, so a weight below whole shortens the
    // step.
    finish(sum.rootDeltaPosition, sum.rootWeight, Vector3(0));
    turn(sum.rootDeltaRotation, sum.rootWeight, Quaternion(1, 0, 0, 0));
}

void Override(Pose& base, const Pose& layer, float weight, const AnimationBindings& bindings,
              const AvatarMask* mask, bool takeUnanimated) {
    if (weight <= 0) return;
    weight = std::min(weight, 1.0f);
    // With takeUnanimated, a layer of weight 0.3 moves a part that the base animates by 0.3 but
    // replaces one that it does not, so that part is not mixed with a mere resting value.
    const auto share = [&](bool animated) { return takeUnanimated && !animated ? 1 : weight; };
    for (size_t i = 0; i < base.transforms.size() && i < layer.transforms.size(); ++i) {
        const TransformPose& over = layer.transforms[i];
        if (!over.parts || !bindings.Admits(mask, static_cast<int>(i))) continue;
        TransformPose& into = base.transforms[i];
        if (over.parts & TransformPose::Position) {
            into.position = Lerp(into.position, over.position, share(into.parts & TransformPose::Position));
        }
        if (over.parts & TransformPose::Rotation) {
            into.rotation = Slerp(into.rotation, over.rotation, share(into.parts & TransformPose::Rotation));
        }
        if (over.parts & TransformPose::Scale) {
            into.scale = Lerp(into.scale, over.scale, share(into.parts & TransformPose::Scale));
        }
        // The flags are merged only after all three parts are done, because share asks what the
        // base animated before this layer.
        into.parts |= over.parts;
    }
    for (size_t i = 0; i < base.values.size() && i < layer.values.size(); ++i) {
        if (!layer.valueParts[i]) continue;
        base.values[i] = LerpUnclamped(base.values[i], layer.values[i], share(base.valueParts[i]));
        base.valueParts[i] = 1;
    }
    if (!layer.transforms.empty() && layer.transforms[0].parts && bindings.Admits(mask, 0)) {
        base.rootDeltaPosition = Lerp(base.rootDeltaPosition, layer.rootDeltaPosition, weight);
        base.rootDeltaRotation = Slerp(base.rootDeltaRotation, layer.rootDeltaRotation, weight);
    }
}

}  // namespace zorb
