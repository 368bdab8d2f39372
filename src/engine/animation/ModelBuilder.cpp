/*
 * Turns the nodes of a model that was read from a file into a tree of scene objects, and its
 * animations into clips of curves. Objects and clips meet only through paths: both follow the
 * parent links and names of the nodes, so a change to the naming in one place must be made in the
 * other. Each channel is split into one curve for each number it holds, and rotations are first
 * reworked so that their four numbers can be interpolated separately.
 */
#include "engine/animation/ModelBuilder.h"

#include "engine/base/Error.h"

namespace zorb {
namespace {

/// Keys of one number of a channel: straight lines, steps, or the file's own slopes.
AnimationCurve CurveOf(const ModelChannel& channel, int part, float scale) {
    const size_t count = channel.times.size();
    const bool spline = channel.interpolation == ModelChannel::Interpolation::CubicSpline;
    // `slot` counts for spline keys alone. With a width of 3, part 1 of key 2 is number 2 * 3 + 1
    // = 7 in a plain channel, and its value in a spline channel is number (2 * 3 + 1) * 3 + 1 =
    // 22.
    const auto value = [&](size_t key, int slot) {
        // A spline key holds its in-slope, its value and its out-slope, each `width` numbers wide.
        const size_t at = spline ? (key * 3 + slot) * channel.width : key * channel.width;
        return channel.values[at + part] * scale;
    };
    std::vector<Keyframe> keys(count);
    for (size_t i = 0; i < count; ++i) {
        keys[i].time = channel.times[i];
        keys[i].value = value(i, 1);
    }
    // The slopes need a second pass, since the slope out of a key reads the value and time of the
    // key after it.
    for (size_t i = 0; i < count; ++i) {
        if (spline) {
            keys[i].inTangent = value(i, 0);
            keys[i].outTangent = value(i, 2);
            continue;
        }
        // Two keys at the same time would divide by zero, so the slope between them is 0.
        const auto slope = [&](size_t from) {
            const float span = keys[from + 1].time - keys[from].time;
            return span > 0 ? (keys[from + 1].value - keys[from].value) / span : 0.0f;
        };
        if (channel.interpolation == ModelChannel::Interpolation::Step) {
            keys[i].outTangent = keys[i].inTangent = infinity;
        } else {
            // A key's out-slope equals the next key's in-slope, which makes the curve between them
            // a straight line. Keys at 0, 1 and 3 seconds with values 0, 2 and 2 give the middle
            // key 2 coming in and 0 going out.
            keys[i].inTangent = i > 0 ? slope(i - 1) : 0;
            keys[i].outTangent = i + 1 < count ? slope(i) : 0;
        }
    }
    return AnimationCurve(std::move(keys));
}

/// Rotation keys that the engine's curves, which run part by part, follow as the file means them: each key
/// on the same side as the one before, and straight-line keys that turn far apart filled in along the arc.
ModelChannel SmoothRotations(const ModelChannel& channel) {
    constexpr float mostDegreesBetweenKeys = 10;
    const bool spline = channel.interpolation == ModelChannel::Interpolation::CubicSpline;
    const size_t stride = spline ? 12 : 4;
    ModelChannel smooth = channel;
    // Reads the value of a key, past the four numbers of in-slope that a spline key starts with.
    // The file stores x, y, z, w, while the constructor takes w first.
    const auto at = [&](const std::vector<float>& values, size_t key) {
        const size_t i = key * stride + (spline ? 4 : 0);
        return Quaternion(values[i + 3], values[i], values[i + 1], values[i + 2]);
    };
    // A quaternion and its negative are the same rotation, but interpolating number by number
    // between opposite signs would swing the long way round. The test reads the values already
    // flipped, so a change of sign carries on to later keys. A spline key's slopes are negated
    // along with its value.
    for (size_t key = 1; key < smooth.times.size(); ++key) {
        if (glm::dot(at(smooth.values, key - 1), at(smooth.values, key)) >= 0) continue;
        for (size_t i = key * stride; i < (key + 1) * stride; ++i) smooth.values[i] = -smooth.values[i];
    }
    // Steps have nothing between their keys to fill in, and splines bring their own slopes.
    if (channel.interpolation != ModelChannel::Interpolation::Linear) return smooth;

    ModelChannel filled = smooth;
    filled.times.clear();
    filled.values.clear();
    for (size_t key = 0; key < smooth.times.size(); ++key) {
        if (key > 0) {
            const Quaternion from = at(smooth.values, key - 1), to = at(smooth.values, key);
            // A turn of 45 degrees gives 5 steps, so 4 keys are added, 9 degrees apart; a turn of
            // 10 degrees or less adds none. Times are spread evenly as well, which keeps the
            // turning speed constant between the file's keys.
            const int steps = CeilToInt(Angle(from, to) / mostDegreesBetweenKeys);
            for (int step = 1; step < steps; ++step) {
                const float t = static_cast<float>(step) / static_cast<float>(steps);
                const Quaternion q = Slerp(from, to, t);
                filled.times.push_back(Lerp(smooth.times[key - 1], smooth.times[key], t));
                filled.values.insert(filled.values.end(), {q.x, q.y, q.z, q.w});
            }
        }
        filled.times.push_back(smooth.times[key]);
        filled.values.insert(filled.values.end(), smooth.values.begin() + key * 4,
                             smooth.values.begin() + key * 4 + 4);
    }
    return filled;
}

// The names come from the mesh's first part, in the order of its targets; a node without a mesh or
// parts gives an empty list.
std::vector<std::string> ShapeNames(const ModelData& model, int node) {
    std::vector<std::string> names;
    const int mesh = model.nodes[node].mesh;
    if (mesh < 0 || model.meshes[mesh].primitives.empty()) return names;
    for (const auto& target : model.meshes[mesh].primitives.front().targets) names.push_back(target.name);
    return names;
}

}  // namespace

ModelObjects MakeModelObjects(const ModelData& model, std::string name, const Ref<Transform>& parent) {
    ModelObjects made;
    made.root = New<SceneObject>(std::move(name));
    made.root->GetTransform().SetParent(parent, false);
    // Every object exists before any is parented, because a node may come before its parent in the
    // list.
    for (const ModelNode& node : model.nodes) made.nodes.push_back(New<SceneObject>(node.name));
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& node = model.nodes[i];
        Transform& transform = made.nodes[i]->GetTransform();
        // A node that has no parent and is not among the model's roots stays outside the made
        // root.
        const bool isRoot = std::ranges::find(model.roots, static_cast<int>(i)) != model.roots.end();
        if (node.parent >= 0) {
            transform.SetParent(&made.nodes[node.parent]->GetTransform(), false);
        } else if (isRoot) {
            transform.SetParent(&made.root->GetTransform(), false);
        }
        // The local pose is set after parenting, so it is relative to the final parent.
        transform.SetLocalPosition(node.position);
        transform.SetLocalRotation(node.rotation);
        transform.SetLocalScale(node.scale);
    }
    return made;
}

// Walks up from the node and puts each name in front, which gives "Hips/Arm/Hand" for a hand. The
// made root's own name is not part of the path.
std::string ModelPath(const ModelData& model, int node) {
    std::string path;
    for (int at = node; at >= 0; at = model.nodes[at].parent) {
        path = path.empty() ? model.nodes[at].name : model.nodes[at].name + "/" + path;
    }
    return path;
}

std::vector<Ref<AnimationClip>> MakeModelClips(const ModelData& model) {
    static constexpr const char* positions[] = {"localPosition.x", "localPosition.y", "localPosition.z"};
    static constexpr const char* rotations[] = {"localRotation.x", "localRotation.y", "localRotation.z",
                                                "localRotation.w"};
    static constexpr const char* scales[] = {"localScale.x", "localScale.y", "localScale.z"};

    std::vector<Ref<AnimationClip>> clips;
    for (const ModelAnimation& animation : model.animations) {
        auto clip = New<AnimationClip>();
        clip->SetName(animation.name);
        for (const ModelChannel& channel : animation.channels) {
            if (channel.times.empty()) continue;
            const std::string path = ModelPath(model, channel.node);
            const auto add = [&](std::span<const char* const> names) {
                for (size_t part = 0; part < names.size(); ++part) {
                    clip->SetCurve(path, "Transform", names[part],
                                   CurveOf(channel, static_cast<int>(part), 1));
                }
            };
            switch (channel.property) {
                case ModelChannel::Property::Translation: add(positions); break;
                case ModelChannel::Property::Rotation: {
                    // Smoothed once for all four numbers, so that their curves share the same key
                    // times and signs.
                    const ModelChannel smooth = SmoothRotations(channel);
                    for (size_t part = 0; part < 4; ++part) {
                        clip->SetCurve(path, "Transform", rotations[part],
                                       CurveOf(smooth, static_cast<int>(part), 1));
                    }
                    break;
                }
                case ModelChannel::Property::Scale: add(scales); break;
                case ModelChannel::Property::Weights: {
                    const auto names = ShapeNames(model, channel.node);
                    // Each weight is matched to a shape by position, so the counts must agree
                    // before the names are indexed below.
                    if (static_cast<int>(names.size()) != channel.width) {
                        throw Error(ErrorKind::Format,
                                    "animation {} gives {} shape weights to node {}, which has {} shapes",
                                    animation.name, channel.width, model.nodes[channel.node].name,
                                    names.size());
                    }
                    // The file's weights run from 0 to 1 and the renderer's from 0 to 100, so 0.25
                    // becomes 25; spline slopes are scaled with them.
                    for (int shape = 0; shape < channel.width; ++shape) {
                        clip->SetCurve(path, "SkinnedMeshRenderer", "blendShape." + names[shape],
                                       CurveOf(channel, shape, 100));
                    }
                    break;
                }
            }
        }
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace zorb
