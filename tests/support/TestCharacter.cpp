/*
 * Builds a complete glTF text in memory. BufferWriter gathers vertex data, bind matrices and
 * animation keys into one run of bytes and hands back accessor indices, which the JSON tree then
 * refers to. Geometry comes first, then the skin, then the animations, and the tree last, since it
 * embeds the finished bytes. Nodes, joints and accessors are linked by position alone, so the
 * order of the lists matters throughout.
 */
#include "support/TestCharacter.h"

#include <cstring>

#include "engine/base/Base64.h"
#include "engine/base/Json.h"
#include "engine/math/Quaternion.h"

namespace zorb {
namespace {

/// Collects the numbers of the file's one buffer and describes each list of them.
class BufferWriter {
public:
    // Add appends one entry to both lists at a time, so an accessor and its view share the same
    // index.
    Value::List views, accessors;

    /// Floats, `width` to an element; gives the accessor's index.
    int Floats(const std::vector<float>& numbers, int width) {
        // The width is the index here, so it must be 1 to 4; 16 is handled apart as a matrix.
        const char* types[] = {"", "SCALAR", "VEC2", "VEC3", "VEC4"};
        // The count is in elements, not numbers: 12 floats of width 3 make 4 elements.
        return Add(numbers.data(), numbers.size() * sizeof(float), 5126, numbers.size() / width,
                   width == 16 ? "MAT4" : types[width]);
    }

    int Shorts(const std::vector<uint16_t>& numbers, int width, const char* type) {
        return Add(numbers.data(), numbers.size() * sizeof(uint16_t), 5123, numbers.size() / width, type);
    }

    std::string Uri() const { return "data:application/octet-stream;base64," + Base64::Encode(bytes_); }
    size_t Size() const { return bytes_.size(); }

private:
    // Pads to a multiple of four before each list, since glTF wants data aligned to its component
    // size. After 10 bytes the next list starts at offset 12, and the padding belongs to no view.
    int Add(const void* data, size_t size, int componentType, size_t count, const char* type) {
        while (bytes_.size() % 4) bytes_.push_back(0);
        const size_t offset = bytes_.size();
        bytes_.resize(offset + size);
        std::memcpy(bytes_.data() + offset, data, size);
        views.push_back(Value::Record{{"buffer", 0}, {"byteOffset", offset}, {"byteLength", size}});
        accessors.push_back(Value::Record{{"bufferView", static_cast<int>(views.size() - 1)},
                                          {"componentType", componentType},
                                          {"count", count},
                                          {"type", type}});
        return static_cast<int>(accessors.size() - 1);
    }

    Bytes bytes_;
};

// Leaves out "children" for a leaf, because glTF does not allow an empty list there. The
// translation is relative to the parent.
Value Node(const char* name, Vector3 at, const std::vector<int>& children = {}) {
    Value node = Value::Record{{"name", name}, {"translation", Value::List{at.x, at.y, at.z}}};
    if (!children.empty()) node.Set("children", Value::List(children.begin(), children.end()));
    return node;
}

/// x, y, z, w as the file keeps them, turning by the degrees about the axis.
std::vector<float> Turns(const Vector3& axis, std::initializer_list<float> degrees) {
    std::vector<float> numbers;
    for (const float angle : degrees) {
        // A quaternion holds the sine and cosine of half the angle: 90 degrees about z gives about
        // (0, 0, 0.707, 0.707). The axis must have length 1.
        const float half = glm::radians(angle) / 2;
        numbers.insert(numbers.end(), {axis.x * std::sin(half), axis.y * std::sin(half),
                                       axis.z * std::sin(half), std::cos(half)});
    }
    return numbers;
}

}  // namespace

std::string TestCharacterGltf() {
    // These are node indices in the file, so their order must match both `world` and the "nodes"
    // list below.
    enum : int { Character, Body, Hips, Spine, LegL, LegR, Head, ArmL };
    // Rest positions summed down the tree: ArmL has y = 1 + 0.4 + 0.35 = 1.75. They must agree
    // with the translations of the nodes, or the bind matrices no longer cancel the rest pose.
    const Vector3 world[] = {{0, 0, 0},     {0, 0, 0},      {0, 1, 0},    {0, 1.4f, 0},
                             {0.15f, 1, 0}, {-0.15f, 1, 0}, {0, 1.9f, 0}, {0.3f, 1.75f, 0}};
    BufferWriter buffer;

    // A box for each bone, bound to it whole. Each face has its own four corners, so that it is lit flat,
    // and winds counter-clockwise seen from outside, as the file's space has it.
    struct Box {
        int joint;  // Skin joints: Hips, Spine, Head, LegL, LegR, ArmL.
        Vector3 low, high;
    };
    const Box boxes[] = {
        {0, {-0.2f, 0.95f, -0.12f}, {0.2f, 1.4f, 0.12f}},
        {1, {-0.22f, 1.4f, -0.13f}, {0.22f, 1.85f, 0.13f}},
        {2, {-0.12f, 1.9f, -0.12f}, {0.12f, 2.15f, 0.12f}},
        {3, {0.07f, 0, -0.08f}, {0.23f, 0.95f, 0.08f}},
        {4, {-0.23f, 0, -0.08f}, {-0.07f, 0.95f, 0.08f}},
        {5, {0.24f, 1.05f, -0.06f}, {0.36f, 1.8f, 0.06f}},
    };
    // Outward normal, then two axes along the face whose cross product is the normal.
    const Vector3 faces[][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    // These grow together, one entry a vertex: 6 boxes of 24 make 144 vertices, so 432 numbers
    // each for positions, normals and smile, and 576 each for weights and joints.
    std::vector<float> positions, normals, weights, smile;
    std::vector<uint16_t> joints, indices;
    for (const Box& box : boxes) {
        const Vector3 center = (box.low + box.high) / 2.0f, half = (box.high - box.low) / 2.0f;
        for (const auto& [normal, u, v] : faces) {
            // The index of the face's first vertex, taken before its corners are added. The
            // highest index is 143, which fits 16 bits.
            const auto first = static_cast<uint16_t>(positions.size() / 3);
            // Goes around the face from (-u, -v) to (+u, -v), (+u, +v) and (-u, +v). With u cross
            // v along the normal, that is counter-clockwise from outside.
            for (const auto& [su, sv] :
                 {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                // For the first box, the centre is (0, 1.175, 0) and the half size (0.2, 0.225,
                // 0.12). The first corner of its +x face has the signs (1, -1, -1) and lands on
                // (0.2, 0.95, -0.12).
                const Vector3 corner = center + half * (normal + su * u + sv * v);
                positions.insert(positions.end(), {corner.x, corner.y, corner.z});
                normals.insert(normals.end(), {normal.x, normal.y, normal.z});
                joints.insert(joints.end(), {static_cast<uint16_t>(box.joint), 0, 0, 0});
                // The whole weight is on the first of four joints; the unused three name joint 0
                // with weight 0.
                weights.insert(weights.end(), {1, 0, 0, 0});
                // The smile pushes the front of the head forward.
                smile.insert(smile.end(), {0, 0, box.joint == 2 && normal.z > 0 ? 0.1f : 0});
            }
            // Two triangles share the diagonal from corner 0 to corner 2: a face that starts at 4
            // gives 4, 5, 6 and 4, 6, 7.
            for (const int corner : {0, 1, 2, 0, 2, 3})
                indices.push_back(static_cast<uint16_t>(first + corner));
        }
    }
    const int positionAccessor = buffer.Floats(positions, 3);
    const int jointAccessor = buffer.Shorts(joints, 4, "VEC4");
    const int weightAccessor = buffer.Floats(weights, 4);
    const int smileAccessor = buffer.Floats(smile, 3);
    const int indexAccessor = buffer.Shorts(indices, 1, "SCALAR");
    const int normalAccessor = buffer.Floats(normals, 3);

    // Box::joint and JOINTS_0 count positions in this list, not nodes: joint 3 is LegL, which is
    // node 4. A new order here needs the same order in `boxes`.
    const int jointNodes[] = {Hips, Spine, Head, LegL, LegR, ArmL};
    std::vector<float> inverseBinds;
    for (const int joint : jointNodes) {
        const Vector3 at = world[joint];
        // Written column by column, so the translation is in the last four numbers. No node is
        // turned or scaled at rest, so negating the position inverts the matrix: Spine gets y =
        // -1.4.
        inverseBinds.insert(inverseBinds.end(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -at.x, -at.y, -at.z, 1});
    }
    const int bindAccessor = buffer.Floats(inverseBinds, 16);

    Value::List samplers[4], channels[4];
    // Gives each channel a sampler of its own, numbered within its animation: Walk's three
    // channels use samplers 0, 1 and 2. The values must hold `width` numbers for each element.
    const auto channel = [&](int animation, int node, const char* path, const char* interpolation,
                             const std::vector<float>& times, const std::vector<float>& values, int width) {
        samplers[animation].push_back(Value::Record{{"input", buffer.Floats(times, 1)},
                                                    {"output", buffer.Floats(values, width)},
                                                    {"interpolation", interpolation}});
        channels[animation].push_back(
            Value::Record{{"sampler", static_cast<int>(samplers[animation].size() - 1)},
                          {"target", Value::Record{{"node", node}, {"path", path}}}});
    };
    channel(0, Spine, "rotation", "LINEAR", {0, 1, 2}, Turns({0, 0, 1}, {0, 10, 0}), 4);
    channel(1, LegL, "rotation", "LINEAR", {0, 1}, Turns({1, 0, 0}, {30, -30}), 4);
    channel(1, LegR, "rotation", "LINEAR", {0, 1}, Turns({1, 0, 0}, {-30, 30}), 4);
    // A cubic spline stores an incoming slope, a value and an outgoing slope for each key. Three
    // keys of three vectors make the 27 numbers here, and only the middle vector of each row is a
    // position.
    channel(1, Hips, "translation", "CUBICSPLINE", {0, 0.5f, 1},
            {0, 0, 0, 0, 1, 0, 0, 0, 0, /**/ 0, 0, 0, 0, 1.1f, 0, 0, 0, 0, /**/ 0, 0, 0, 0, 1, 0, 0, 0, 0},
            3);
    // A step holds its value until the next key, so the arm stays at 45 degrees from 0.25 s until
    // 0.5 s.
    channel(2, ArmL, "rotation", "STEP", {0, 0.25f, 0.5f}, Turns({0, 0, 1}, {0, 45, 90}), 4);
    // One number a key is enough because the mesh has a single blend shape; a second would need
    // two.
    channel(3, Body, "weights", "LINEAR", {0, 1}, {0, 1}, 1);

    Value::List animations;
    // In the order of the animation numbers passed to `channel`.
    const char* names[] = {"Idle", "Walk", "Wave", "Smile"};
    for (int i = 0; i < 4; ++i) {
        animations.push_back(
            Value::Record{{"name", names[i]}, {"samplers", samplers[i]}, {"channels", channels[i]}});
    }

    // Built apart because it alone carries a mesh and a skin. It must go second in "nodes" to
    // match the index Body.
    Value body = Node("Body", {0, 0, 0});
    body.Set("mesh", 0);
    body.Set("skin", 0);
    // The size, bytes, views and accessors are read here, so every list must be in the buffer by
    // now.
    const Value gltf = Value::Record{
        {"asset", Value::Record{{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", Value::List{Value::Record{{"nodes", Value::List{static_cast<int>(Character)}}}}},
        {"nodes", Value::List{Node("Character", world[Character], {Body, Hips}), body,
                              Node("Hips", world[Hips], {Spine, LegL, LegR}),
                              Node("Spine", {0, 0.4f, 0}, {Head, ArmL}), Node("LegL", {0.15f, 0, 0}),
                              Node("LegR", {-0.15f, 0, 0}), Node("Head", {0, 0.5f, 0}),
                              Node("ArmL", {0.3f, 0.35f, 0})}},
        {"meshes",
         Value::List{Value::Record{
             {"name", "Body"},
             {"primitives", Value::List{Value::Record{
                                {"attributes", Value::Record{{"POSITION", positionAccessor},
                                                             {"NORMAL", normalAccessor},
                                                             {"JOINTS_0", jointAccessor},
                                                             {"WEIGHTS_0", weightAccessor}}},
                                {"indices", indexAccessor},
                                {"targets", Value::List{Value::Record{{"POSITION", smileAccessor}}}}}}},
             {"extras", Value::Record{{"targetNames", Value::List{"Smile"}}}}}}},
        {"skins",
         Value::List{Value::Record{{"name", "Rig"},
                                   {"joints", Value::List(std::begin(jointNodes), std::end(jointNodes))},
                                   {"inverseBindMatrices", bindAccessor}}}},
        {"animations", animations},
        {"buffers", Value::List{Value::Record{{"byteLength", buffer.Size()}, {"uri", buffer.Uri()}}}},
        {"bufferViews", buffer.views},
        {"accessors", buffer.accessors},
    };
    return Json::Write(gltf);
}

}  // namespace zorb
