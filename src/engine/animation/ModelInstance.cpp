/*
 * Builds a ready scene object from a model: first the tree of node objects, then the materials,
 * then a mesh and renderer for each node that has a mesh, and last an animation component with the
 * clips. Indices in the model tie the steps together, so nodes, materials and joints must keep the
 * file's order throughout. The parts of a mesh become sub-meshes of one vertex list, in the same
 * order as the materials given to the renderer. A node with a skin or blend shapes gets a skinned
 * renderer, and any other mesh a plain one.
 */
#include "engine/animation/ModelInstance.h"

#include <map>

#include "engine/animation/Animation.h"
#include "engine/base/Error.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderState.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/Texture2D.h"

namespace zorb {
namespace {

/// The parts of one node's mesh joined over one list of vertices, one sub-mesh a part.
Ref<Mesh> JoinParts(const ModelMesh& mesh, const ModelSkin* skin) {
    std::vector<Vector3> positions, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv0, uv1;
    std::vector<Color> colors;
    std::vector<BoneWeight> weights;
    std::vector<std::vector<int>> triangles;
    std::vector<BlendShape> shapes;

    // Keeps a list either empty or exactly as long as the positions. If a first part of 3 vertices
    // has no normals and a second of 4 has them, the list is filled to 3 with `missing` and then
    // grows to 7. A list that no part has stays empty, which the code after the loop takes to mean
    // absent.
    const auto append = [](auto& into, const auto& part, size_t before, size_t count, auto missing) {
        // A list that one part has and another lacks is filled in for the other.
        if (part.empty() && into.empty()) return;
        into.resize(before, missing);
        if (part.empty()) {
            into.resize(before + count, missing);
        } else {
            into.insert(into.end(), part.begin(), part.end());
        }
    };
    for (const ModelPrimitive& part : mesh.primitives) {
        const size_t before = positions.size(), count = part.positions.size();
        positions.insert(positions.end(), part.positions.begin(), part.positions.end());
        append(normals, part.normals, before, count, Vector3(0, 1, 0));
        append(tangents, part.tangents, before, count, Vector4(1, 0, 0, 1));
        append(uv0, part.uv0, before, count, Vector2(0));
        append(uv1, part.uv1, before, count, Vector2(0));
        append(colors, part.colors, before, count, Color(1, 1, 1, 1));
        std::vector<BoneWeight> partWeights;
        for (size_t i = 0; i < part.joints.size(); ++i) {
            BoneWeight weight;
            float total = 0;
            for (int k = 0; k < 4; ++k) {
                const int bone = part.joints[i][k];
                const float share = part.weights[i][k];
                // An unused slot is passed over before its bone is checked, so whatever index it
                // holds cannot raise the error.
                if (share <= 0) continue;
                if (!skin || bone < 0 || bone >= std::ssize(skin->joints)) {
                    throw Error(ErrorKind::Format,
                                "mesh {} moves a vertex with bone {}, which skin {} does not have", mesh.name,
                                bone, skin ? skin->name : "(none)");
                }
                weight.bones[k] = bone;
                weight.weights[k] = share;
                total += share;
            }
            // The shares are made to add up to 1: 0.5 and 0.25 become about 0.67 and 0.33. A
            // vertex with no share at all gets its full weight in the first slot, so that it is
            // not left without any bone.
            for (float& share : weight.weights) share = total > 0 ? share / total : 0;
            if (total <= 0) weight.weights[0] = 1;
            partWeights.push_back(weight);
        }
        append(weights, partWeights, before, count, BoneWeight{{}, {1, 0, 0, 0}});
        std::vector<int> indices;
        // A part's indices count from its own first vertex, so they are moved past the vertices of
        // the parts before it.
        for (const int index : part.indices) indices.push_back(static_cast<int>(before) + index);
        triangles.push_back(std::move(indices));
        for (const ModelMorphTarget& target : part.targets) {
            // Targets of the same name in different parts become one shape. Parts that came before
            // without it are filled with zero deltas, so their vertices stay still when the shape
            // is applied.
            auto shape = std::ranges::find(shapes, target.name, &BlendShape::name);
            if (shape == shapes.end()) shape = shapes.insert(shapes.end(), BlendShape{target.name, {}, {}});
            shape->vertexDeltas.resize(before, Vector3(0));
            shape->vertexDeltas.insert(shape->vertexDeltas.end(), target.positions.begin(),
                                       target.positions.end());
            if (!target.normals.empty()) {
                shape->normalDeltas.resize(before, Vector3(0));
                shape->normalDeltas.insert(shape->normalDeltas.end(), target.normals.begin(),
                                           target.normals.end());
            }
        }
    }

    auto joined = New<Mesh>();
    joined->SetName(mesh.name);
    joined->SetVertices(positions);
    if (!normals.empty()) joined->SetNormals(normals);
    if (!tangents.empty()) joined->SetTangents(tangents);
    if (!uv0.empty()) joined->SetUVs(0, uv0);
    if (!uv1.empty()) joined->SetUVs(1, uv1);
    if (!colors.empty()) joined->SetColors(colors);
    if (!weights.empty()) {
        weights.resize(positions.size(), BoneWeight{{}, {1, 0, 0, 0}});
        joined->SetBoneWeights(weights);
    }
    joined->SetSubMeshCount(static_cast<int>(triangles.size()));
    for (size_t i = 0; i < triangles.size(); ++i)
        joined->SetSubMeshTriangles(static_cast<int>(i), triangles[i]);
    // Parts after the last one that has the shape still need their zero deltas. Normal deltas stay
    // empty if no part gave any.
    for (BlendShape& shape : shapes) {
        shape.vertexDeltas.resize(positions.size(), Vector3(0));
        if (!shape.normalDeltas.empty()) shape.normalDeltas.resize(positions.size(), Vector3(0));
        joined->AddBlendShape(std::move(shape));
    }
    // Done only when no part brought normals, and after the triangles are set, since the normals
    // are worked out from them.
    if (normals.empty()) joined->RecalculateNormals();
    return joined;
}

/// The textures of a model's pictures, one for each way that its materials sample a picture.
class ModelTextures {
public:
    // Keeps a reference, so the model must outlive this object.
    explicit ModelTextures(const ModelData& model) : model_(model) {}

    Ref<Texture2D> For(const ModelTexture& texture) {
        if (texture.image < 0 || model_.images[texture.image].width == 0) return nullptr;
        // Filter and wrap mode belong to the texture, so one picture sampled in two ways needs two
        // textures. Scale and offset are left out of the key because the material holds them, and
        // so materials that place a picture differently still share it.
        const auto key = std::tuple(texture.image, texture.nearest, texture.mipmaps, texture.wrap);
        // A new key starts with a null entry, and assigning through the reference stores the
        // texture for the next request.
        auto& made = made_[key];
        if (!made) {
            made = New<Texture2D>(model_.images[texture.image], texture.mipmaps);
            made->filterMode = texture.nearest ? FilterMode::Point : FilterMode::Bilinear;
            made->wrapMode = texture.wrap == ModelTexture::Wrap::Clamp    ? TextureWrapMode::Clamp
                             : texture.wrap == ModelTexture::Wrap::Mirror ? TextureWrapMode::Mirror
                                                                          : TextureWrapMode::Repeat;
        }
        return made;
    }

private:
    const ModelData& model_;
    std::map<std::tuple<int, bool, bool, ModelTexture::Wrap>, Ref<Texture2D>> made_;
};

/// The lit material that draws a material of the file: its colour and picture, its way with alpha, both
/// sides or one, emission, smoothness and reflection from its metal and roughness, and its normal map.
Ref<Material> MaterialOf(const ModelMaterial& material, ModelTextures& textures) {
    auto made = New<Material>(Shader::Get("Lit"));
    made->SetName(material.name);
    made->SetMainColor(material.baseColor);
    // Both pictures are sampled where the base colour's transform puts them, or the normal map's without one.
    const auto texture = textures.For(material.baseTexture);
    if (texture) made->SetMainTexture(texture);
    const ModelTexture& placed = texture ? material.baseTexture : material.normalTexture;
    made->SetTextureScale("_MainTex", placed.scale);
    made->SetTextureOffset("_MainTex", placed.offset);
    switch (material.alphaMode) {
        case ModelMaterial::AlphaMode::Opaque: break;
        // Pixels are either kept or dropped by the cutoff, so the usual blending and depth writes
        // stay as they are.
        case ModelMaterial::AlphaMode::Mask:
            made->EnableKeyword("CUTOUT");
            made->SetFloat("_Cutoff", material.alphaCutoff);
            made->SetRenderQueue(RenderQueue::cutout);
            break;
        // Depth writes are off so that a see-through surface does not hide what is drawn behind it
        // later.
        case ModelMaterial::AlphaMode::Blend:
            made->SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
            made->SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
            made->SetInt("_ZWrite", 0);
            made->SetRenderQueue(RenderQueue::transparent);
            break;
    }
    if (material.doubleSided) made->SetInt("_Cull", static_cast<int>(CullMode::Off));
    made->SetColor("_EmissionColor", material.emission);
    // With a roughness of 0.25 the smoothness is 0.75, and a metallic value of 0.8 then gives a
    // reflectivity of 0.8 * 0.75 = 0.6.
    made->SetFloat("_Smoothness", 1 - material.roughness);
    // A rough metal scatters what it reflects into its own colour; only a smooth one mirrors its
    // surroundings.
    made->SetFloat("_Reflectivity", material.metallic * (1 - material.roughness));
    if (const auto normals = textures.For(material.normalTexture)) {
        made->SetTexture("_BumpMap", normals);
        made->SetFloat("_BumpScale", material.normalScale);
        made->EnableKeyword("NORMALMAP");
    }
    return made;
}

// One texture store serves all the materials, so they share pictures. The result is indexed as the
// file's materials are.
std::vector<Ref<Material>> MaterialsOf(const ModelData& model) {
    ModelTextures textures(model);
    std::vector<Ref<Material>> materials;
    for (const ModelMaterial& material : model.materials) materials.push_back(MaterialOf(material, textures));
    return materials;
}

}  // namespace

Ref<SceneObject> InstantiateModel(const ModelData& model, std::string name, const Ref<Transform>& parent) {
    ModelObjects made = MakeModelObjects(model, std::move(name), parent);
    const auto materials = MaterialsOf(model);
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& node = model.nodes[i];
        if (node.mesh < 0) continue;
        const ModelMesh& source = model.meshes[node.mesh];
        const ModelSkin* skin = node.skin >= 0 ? &model.skins[node.skin] : nullptr;
        // Each node gets a mesh of its own, even where two nodes name the same one, because the
        // bone weights are checked against the node's skin and the bind poses are stored on the
        // mesh.
        const Ref<Mesh> mesh = JoinParts(source, skin);
        // A normal map needs tangents throughout; a part without its own has them made from its coordinates.
        const auto mapped = [&](const ModelPrimitive& part) {
            return part.material >= 0 && model.materials[part.material].normalTexture.image >= 0;
        };
        // Tangents are made only if some part lacks them, some part's material has a normal map,
        // and there are texture coordinates to derive them from.
        const bool lacksTangents =
            std::ranges::any_of(source.primitives, [](const auto& p) { return p.tangents.empty(); });
        if (lacksTangents && std::ranges::any_of(source.primitives, mapped) && !mesh->UVs(0).empty())
            mesh->RecalculateTangents();

        std::vector<Ref<Material>> partMaterials;
        // One material for each part, in the order of the sub-meshes; a part that names none uses
        // the shared default.
        for (const ModelPrimitive& part : source.primitives) {
            partMaterials.push_back(part.material >= 0 ? materials[part.material]
                                                       : Ref<Material>(&Material::Default()));
        }
        SceneObject& object = *made.nodes[i];
        // Without bones or shapes nothing deforms the mesh, so a plain filter and renderer are
        // enough.
        if (!skin && mesh->BlendShapes().empty()) {
            object.AddComponent<MeshFilter>()->sharedMesh = mesh;
            object.AddComponent<MeshRenderer>()->SetSharedMaterials(partMaterials);
            continue;
        }
        const auto renderer = object.AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMaterials(partMaterials);
        if (skin) {
            // A skinned vertex goes through its bones alone: the file's inverse bind matrix takes it to the
            // bone's space, and the bone to the world. The transform of the mesh's own object plays no part,
            // so that the mesh holds together however that object or the bones' parents are placed.
            std::vector<Matrix4> bindPoses;
            // Bones and bind poses are added in step and in the skin's order, because the bone
            // indices in the vertex weights count along that same list.
            for (size_t joint = 0; joint < skin->joints.size(); ++joint) {
                renderer->bones.push_back(&made.nodes[skin->joints[joint]]->GetTransform());
                bindPoses.push_back(skin->inverseBindMatrices[joint]);
            }
            mesh->SetBindPoses(bindPoses);
            // The skin's own skeleton node is preferred, then its first joint; a skin with neither
            // leaves the root bone unset.
            const int top =
                skin->skeleton >= 0 ? skin->skeleton : (skin->joints.empty() ? -1 : skin->joints.front());
            if (top >= 0) renderer->rootBone = &made.nodes[top]->GetTransform();
        }
        renderer->sharedMesh = mesh;
        // The starting weights go from the file's 0 to 1 to the renderer's 0 to 100, so 0.5
        // becomes 50. The loop stops at the shorter list, so surplus weights are ignored.
        for (size_t shape = 0; shape < source.weights.size() && shape < mesh->BlendShapes().size(); ++shape) {
            renderer->SetBlendShapeWeight(static_cast<int>(shape), source.weights[shape] * 100);
        }
    }
    // The component sits on the made root because the clips' paths start below it. Automatic play
    // is turned off before any clip is added, so the model keeps the file's pose until something
    // plays a clip.
    const auto animation = made.root->AddComponent<Animation>();
    animation->playAutomatically = false;
    for (const auto& clip : MakeModelClips(model)) animation->AddClip(clip, clip->Name());
    return made.root;
}

}  // namespace zorb
