/*
 * Makes the graphics types known to the engine and turns asset files into textures, render
 * textures, meshes, shaders and materials. RegisterGraphicsTypes hands importers to AssetImporter
 * by file extension and finders to AssetResolver by asset type. An importer decodes the file's
 * bytes, as a picture, as JSON or as shader text, and returns a new object, or throws an Error
 * when a needed field is missing or wrong. Names of other assets inside a file are looked up
 * through the bundle that the file came from.
 */
#include <bit>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetImporter.h"
#include "engine/base/Enum.h"
#include "engine/base/Json.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LightProbes.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/PostProcessLayer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Projector.h"
#include "engine/graphics/ReflectionProbe.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/StreamingController.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TrailRenderer.h"

namespace zorb {
namespace {

// Takes an enumerator by number or by name. A number is cast as it stands, with no lookup; a name
// that the enum lacks throws an error that quotes the field, the text and the enum.
template <class E>
E EnumNamed(const Value& value, std::string_view field) {
    if (value.IsNumber()) return static_cast<E>(value.AsInteger());
    if (const auto number = EnumOf<E>().Find(value.AsText())) return static_cast<E>(*number);
    throw Error(ErrorKind::Format, "field \"{}\": \"{}\" is no {}", field, value.AsText(),
                EnumOf<E>().Name());
}

// Here `missing` fills w alone, and just for a list: [0.2, 0.4, 0.6] with missing 1 gives (0.2,
// 0.4, 0.6, 1), while [2, 3] with missing 0 gives (2, 3, 0, 0). A single number lands in x and
// leaves the rest at zero.
Vector4 VectorOf(const Value& value, std::string_view field, float missing) {
    if (value.IsNumber()) return {static_cast<float>(value.AsNumber()), 0, 0, 0};
    const Value::List& items = value.AsList();
    if (items.size() < 2 || items.size() > 4) {
        throw Error(ErrorKind::Format, "field \"{}\" needs one to four numbers", field);
    }
    Vector4 vector(0, 0, 0, missing);
    for (size_t axis = 0; axis < items.size(); ++axis)
        vector[axis] = static_cast<float>(items[axis].AsNumber());
    return vector;
}

// Shader::Find goes first, so a shader it knows by this name wins over an asset of the same name
// in the bundle.
Ref<Shader> FindShader(AssetFile& file, std::string_view name) {
    if (Ref<Shader> shader = Shader::Find(name)) return shader;
    return AssetResolver(file.bundle).FindAsset(name, TypeOf<Shader>()).As<Shader>();
}

/// Reads the fields of docs/assets.md, naming the field that is wrong.
void ReadMaterial(AssetFile& file, Material& material, const Value& json) {
    // Runs `read` just when the field is present, so a field left out keeps what the material
    // already has. An Error from inside is thrown on with the field's name added, which ends the
    // import before a half-read material is returned.
    const auto field = [&](std::string_view name, const auto& read) {
        const Value* value = json.Find(name);
        if (!value) return;
        try {
            read(*value);
        } catch (const Error& error) {
            throw error.In(fmt::format("field \"{}\"", name));
        }
    };
    // Comes before the values and textures: SetShader fills in the shader's defaults, and the
    // fields below then overwrite them.
    field("shader", [&](const Value& value) { material.SetShader(FindShader(file, value.AsText())); });
    field("renderQueue",
          [&](const Value& value) { material.SetRenderQueue(static_cast<int>(value.AsInteger())); });
    field("keywords", [&](const Value& value) {
        for (const Value& keyword : value.AsList()) material.EnableKeyword(keyword.AsText());
    });
    field("disabledPasses", [&](const Value& value) {
        for (const Value& pass : value.AsList()) material.SetPassEnabled(pass.AsText(), false);
    });
    field("values", [&](const Value& value) {
        for (const auto& [name, entry] : value.AsRecord()) {
            // A color given as three numbers gets 1 as its fourth, which makes it opaque.
            const Vector4 vector = VectorOf(entry, name, 1);
            // The form in the JSON picks the kind of value: 0.5 is set as a float, [1, 0, 0] as a
            // vector.
            entry.IsNumber() ? material.SetFloat(name, vector.x) : material.SetVector(name, vector);
        }
    });
    field("textures", [&](const Value& value) {
        for (const auto& [name, entry] : value.AsRecord()) {
            const Ref<Texture> texture =
                AssetResolver(file.bundle).FindAsset(entry.AsText(), TypeOf<Texture>()).As<Texture>();
            material.SetTexture(name, texture);
        }
    });
    field("tilings", [&](const Value& value) {
        for (const auto& [name, entry] : value.AsRecord()) {
            // One list holds both halves: [2, 2, 0.5, 0] means a scale of (2, 2) and an offset of
            // (0.5, 0). With two numbers the offset is zero.
            const Vector4 tiling = VectorOf(entry, name, 0);
            material.SetTextureScale(name, {tiling.x, tiling.y});
            material.SetTextureOffset(name, {tiling.z, tiling.w});
        }
    });
}

Ref<EngineObject> ImportMaterial(AssetFile& file) {
    const Value json = Json::Parse(AsText(file.bytes));
    const Ref<Material> material = New<Material>();
    ReadMaterial(file, *material, json);
    return material;
}

// A bare picture has no settings beside it, so its size decides. 512 by 256 gets mipmaps and
// repeats; 300 by 256 gets no mipmaps and is clamped. Both sides must be powers of two.
Ref<EngineObject> ImportPicture(AssetFile& file) {
    Picture picture = Picture::Decode(file.bytes);
    // Worked out before the picture is moved into the texture, after which it should not be read.
    const bool powerOfTwo = std::has_single_bit(static_cast<unsigned>(picture.width)) &&
                            std::has_single_bit(static_cast<unsigned>(picture.height));
    const Ref<Texture2D> texture = New<Texture2D>(std::move(picture), powerOfTwo);
    texture->wrapMode = powerOfTwo ? TextureWrapMode::Repeat : TextureWrapMode::Clamp;
    return texture;
}

// The file is a description that names its picture, which is read from the same bundle. Unlike in
// ImportPicture, the size plays no part: mipmaps are made just when the field asks for them, and
// the wrap mode stays the texture's own default unless given.
Ref<EngineObject> ImportTexture(AssetFile& file) {
    const Value json = Json::Parse(AsText(file.bytes));
    const Value* source = json.Find("picture");
    if (!source) throw Error(ErrorKind::Format, "field \"picture\" is missing");
    const std::optional<Bytes> bytes = file.bundle.ReadFile(source->AsText());
    if (!bytes)
        throw Error(ErrorKind::FileNotFound, "field \"picture\": there is no file \"{}\"", source->AsText());
    Picture picture = Picture::Decode(*bytes);
    const Value* mipmaps = json.Find("mipmaps");
    const Ref<Texture2D> texture = New<Texture2D>(std::move(picture), mipmaps && mipmaps->AsBool());
    if (const Value* filter = json.Find("filterMode"))
        texture->filterMode = EnumNamed<FilterMode>(*filter, "filterMode");
    if (const Value* wrap = json.Find("wrapMode"))
        texture->wrapMode = EnumNamed<TextureWrapMode>(*wrap, "wrapMode");
    // A missing field counts as readable; just an explicit false leads to Apply. It comes last,
    // once the filter and wrap modes are set.
    if (const Value* readable = json.Find("readable"); readable && !readable->AsBool()) texture->Apply(false);
    return texture;
}

Ref<EngineObject> ImportRenderTexture(AssetFile& file) {
    const Value json = Json::Parse(AsText(file.bytes));
    RenderTextureDescriptor descriptor;
    // Writes into the descriptor just when the field is there, so the descriptor's own defaults
    // stand for what the file leaves out.
    const auto number = [&](std::string_view name, int& into) {
        if (const Value* value = json.Find(name)) into = static_cast<int>(value->AsInteger());
    };
    number("width", descriptor.width);
    number("height", descriptor.height);
    number("depthBits", descriptor.depthBits);
    if (const Value* format = json.Find("format"))
        descriptor.format = EnumNamed<RenderTextureFormat>(*format, "format");
    if (const Value* cube = json.Find("cube")) descriptor.cube = cube->AsBool();
    return New<RenderTexture>(descriptor);
}

// Gives null for a name that is no PrimitiveType, which tells the resolver that this finder has no
// such mesh.
Ref<EngineObject> FindPrimitive(std::string_view name) {
    const auto type = EnumOf<PrimitiveType>().Find(name);
    return type ? Primitives::GetMesh(static_cast<PrimitiveType>(*type)) : nullptr;
}

}  // namespace

void RegisterGraphicsTypes() {
    RegisterTypes<Texture, Texture2D, RenderTexture, Mesh, Shader, Material, CommandBuffer>();
    RegisterTypes<Camera, Renderer, MeshFilter, MeshRenderer, SkinnedMeshRenderer, Light, Projector>();
    RegisterTypes<ParticleSystem, LineRenderer, TrailRenderer, ReflectionProbe, LightProbes>();
    RegisterTypes<PostProcessLayer, StreamingController>();
    AssetImporter::Add({{".png", ".jpg", ".jpeg"}, TypeOf<Texture2D>(), ImportPicture});
    AssetImporter::Add({{".texture"}, TypeOf<Texture2D>(), ImportTexture});
    AssetImporter::Add({{".rendertexture"}, TypeOf<RenderTexture>(), ImportRenderTexture});
    AssetImporter::Add(
        {{".mesh"}, TypeOf<Mesh>(), [](AssetFile& file) { return ImportDescribed(file, TypeOf<Mesh>()); }});
    AssetImporter::Add({{".material"}, TypeOf<Material>(), ImportMaterial});
    // The lambda names its return type so that the new shader converts to the Ref<EngineObject>
    // that an importer gives back. The shader also receives the bundle's address along with its
    // text.
    AssetImporter::Add({{".shader"}, TypeOf<Shader>(), [](AssetFile& file) -> Ref<EngineObject> {
                            return New<Shader>(AsText(file.bytes), &file.bundle);
                        }});
    AssetResolver::AddFinder(TypeOf<Mesh>(), FindPrimitive);
    AssetResolver::AddFinder(TypeOf<Shader>(),
                             [](std::string_view name) -> Ref<EngineObject> { return Shader::Find(name); });
    // Answers to exactly "Default", capital included; Material::Default makes that material when
    // it is first asked for.
    AssetResolver::AddFinder(TypeOf<Material>(), [](std::string_view name) -> Ref<EngineObject> {
        return name == "Default" ? &Material::Default() : nullptr;
    });
}

}  // namespace zorb
