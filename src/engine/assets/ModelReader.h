#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/base/Bytes.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quaternion.h"

namespace zorb {

/// One object of a model, with its pose relative to its parent.
struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    int mesh = -1;
    int skin = -1;
};

/// How far each vertex moves at the shape's full weight.
struct ModelMorphTarget {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  ///< May be empty.
};

/// Triangles over one list of vertices, with one material. Lists other than the positions are empty or
/// as long as they are; every index is within them.
struct ModelPrimitive {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv0;  ///< With v from the bottom of a picture up, as the engine's textures count.
    std::vector<Vector2> uv1;
    std::vector<Color> colors;
    std::vector<std::array<int, 4>> joints;  ///< Indices into the skin's joints.
    std::vector<Vector4> weights;
    std::vector<int> indices;  ///< Three a triangle, wound clockwise.
    std::vector<ModelMorphTarget> targets;
    int material = -1;
};

struct ModelMesh {
    std::string name;
    std::vector<ModelPrimitive> primitives;
    std::vector<float> weights;  ///< The resting weight of each shape, from 0 to 1.
};

/// The bones of a skin, as nodes, and for each the matrix from the mesh's space to the bone's at bind time.
struct ModelSkin {
    std::string name;
    std::vector<int> joints;
    std::vector<Matrix4> inverseBindMatrices;
    int skeleton = -1;
};

/// A picture that a material samples, and how.
struct ModelTexture {
    enum class Wrap { Repeat, Clamp, Mirror };

    int image = -1;  ///< Into the model's images; none is -1.
    /// Of the texture coordinates, already in the engine's space: rows count from the bottom up.
    Vector2 scale{1}, offset{0};
    bool nearest = false;  ///< Magnified without blending its pixels.
    bool mipmaps = true;
    Wrap wrap = Wrap::Repeat;
};

struct ModelMaterial {
    enum class AlphaMode { Opaque, Mask, Blend };

    std::string name;
    Color baseColor{1, 1, 1, 1};
    ModelTexture baseTexture;
    AlphaMode alphaMode = AlphaMode::Opaque;
    float alphaCutoff = 0.5f;
    bool doubleSided = false;
    Color emission{0, 0, 0, 1};  ///< With its strength.
    float metallic = 1;
    float roughness = 1;
    ModelTexture normalTexture;
    float normalScale = 1;
    /// What the file gives that the engine's shaders have no place for, one phrase a property.
    std::vector<std::string> dropped;
};

/// Keys of one animated property of one node. Values come `width` to a key: 3 for a position or a
/// scale, 4 for a rotation (x, y, z, w), one a shape for weights; a cubic spline has an in-tangent, the
/// value and an out-tangent for each key, in that order.
struct ModelChannel {
    enum class Property { Translation, Rotation, Scale, Weights };
    enum class Interpolation { Linear, Step, CubicSpline };

    int node = -1;
    Property property = Property::Translation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    std::vector<float> values;
    int width = 3;
};

struct ModelAnimation {
    std::string name;
    std::vector<ModelChannel> channels;
};

/// A whole model file in plain values, already in the engine's space: left-handed, y up, z forward.
struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<int> roots;  ///< The nodes of the default scene, or every node without a parent.
    std::vector<ModelMesh> meshes;
    std::vector<ModelSkin> skins;
    std::vector<ModelMaterial> materials;
    std::vector<Picture> images;  ///< Empty where a picture could not be read, which has been logged.
    std::vector<ModelAnimation> animations;
};

/// Reads a file by its path within the model's bundle; none if there is no such file.
using ModelFileReader = std::function<std::optional<Bytes>(const std::string& path)>;

/// Reads a glTF 2.0 model, as JSON text or as a binary file. Buffers in other files are read through
/// `readBeside`, by their path from the model's own folder, and only from that folder or below it, so a model
/// cannot make us read elsewhere; without it, they are refused. Compressed (meshopt, Draco) and quantised
/// data and sparse accessors are read; any other extension that the file requires is refused by name. Any
/// fault, such as an index past a list, a value that is not finite or a buffer that is too short, is an error
/// that names the file and the part.
ModelData ReadModel(ByteView bytes, std::string_view fileName, const ModelFileReader& readBeside = {});

}  // namespace zorb
