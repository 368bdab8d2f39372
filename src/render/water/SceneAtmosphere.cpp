/*
 * Drives four separate effects from scene components: animated caustics, grass quality, light beam
 * cones and falling rain boxes. Caustics and grass work through global shader values and keywords,
 * so they reach beyond their own object. Light beams instead build a mesh from shared settings and
 * keep it in the object's mesh filter. Enabling builds it only when no filled mesh is there, so
 * later changes to the settings show after GenerateBeam is called.
 */
#include "render/water/SceneAtmosphere.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {

void CausticModule::Describe(Type<CausticModule>& type) {
    type.Field("causticIntensity", &CausticModule::causticIntensity)
        .Field("causticFrames", &CausticModule::causticFrames)
        .Field("ShadowParams", &CausticModule::ShadowParams);
}

void CausticModule::PublishParams() const {
    const float distance = QualitySettings::Get().shadowDistance;
    // Scales a copy, so repeated publishing doesn't compound: x = 5 at a shadow distance of 40
    // goes out as 200 while the field stays 5.
    Vector4 params = ShadowParams;
    params.x *= distance;
    Shader::Globals().SetVector("_PlanarShadowParams", params);
    // What the scene shaders divide the scale by again.
    Shader::Globals().SetFloat("_PlanarShadowDistance", distance);
}

void CausticModule::OnEnabled() {
    Shader::Globals().EnableKeyword("CLOUD_ON");
    PublishParams();
}

void CausticModule::OnLateFrame() {
    if (causticFrames.empty()) return;
    // Brings the public index back into range when the list has shrunk: 7 with 4 frames becomes 3.
    // The empty check has to come first, or this would divide by zero.
    frameIndex %= static_cast<int>(causticFrames.size());
    useTex = causticFrames[frameIndex];
    causticsTime += Time::DeltaTime();
    // Advances at most one frame a call and drops the surplus time. At 60 updates a second a step
    // is about 0.017, so the default 0.01 moves on at each call; the new index shows from the next
    // one.
    if (causticsTime > causticIntensity) {
        frameIndex = (frameIndex + 1) % static_cast<int>(causticFrames.size());
        causticsTime = 0;
    }
    Shader::Globals().SetTexture("_PlanarShadowTex", useTex);
    PublishParams();
}

// Only the keyword is taken back; the texture and parameters last published stay in the globals.
void CausticModule::OnDisabled() {
    Shader::Globals().DisableKeyword("CLOUD_ON");
}

void DynamicGrass::Describe(Type<DynamicGrass>& type) {
    type.Field("m_GrassMode", &DynamicGrass::m_GrassMode);
}

void DynamicGrass::ApplyMode() {
    // Keywords are touched only when the mode differs from the one recorded last, so calling this
    // after each render costs little.
    if (m_GrassMode == applied_) return;
    applied_ = m_GrassMode;
    ShaderValues& globals = Shader::Globals();
    if (m_GrassMode == GrassMode::High) {
        globals.DisableKeyword("QUALITY_MID");
        globals.EnableKeyword("QUALITY_HIGH");
    } else if (m_GrassMode == GrassMode::Middle) {
        globals.EnableKeyword("QUALITY_MID");
        globals.DisableKeyword("QUALITY_HIGH");
    }
}

void DynamicGrass::OnFrame() {
    if (m_GrassMode == GrassMode::High)
        Shader::Globals().SetVector("_obstacle", Vector4(GetTransform().Position(), 0));
}

void LightbeamSettings::Describe(Type<LightbeamSettings>& type) {
    using L = LightbeamSettings;
    type.Field("RadiusTop", &L::RadiusTop)
        .Field("RadiusBottom", &L::RadiusBottom)
        .Field("Length", &L::Length)
        .Field("Subdivisions", &L::Subdivisions)
        .Field("SubdivisionsHeight", &L::SubdivisionsHeight);
}

void Lightbeam::Describe(Type<Lightbeam>& type) {
    type.Field("IsModifyingMesh", &Lightbeam::IsModifyingMesh)
        .Field("DefaultMaterial", &Lightbeam::DefaultMaterial)
        .Field("Settings", &Lightbeam::Settings);
}

Ref<Mesh> Lightbeam::BeamMesh(const LightbeamSettings& s) {
    // Beyond these a beam looks no smoother, and a stray number in a scene would build millions of vertices.
    constexpr int mostAround = 256, mostRings = 64;
    // Three sides are the fewest that enclose a space. At both upper limits the mesh has 2 * 65 *
    // 257 = 33410 vertices.
    const int around = std::clamp(s.Subdivisions, 3, mostAround);
    const int rings = std::clamp(s.SubdivisionsHeight, 1, mostRings);
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<int> outside, inside;
    // The outside, then the inside with its winding and normals turned.
    for (int side = 0; side < 2; ++side) {
        const int first = static_cast<int>(vertices.size());
        for (int i = 0; i <= rings; ++i) {
            const float along = static_cast<float>(i) / rings;
            const float radius = s.RadiusTop + (s.RadiusBottom - s.RadiusTop) * along;
            // Runs one past the last side: the seam column repeats the first position but carries
            // u = 1, so the texture doesn't run backwards across the last quad. The default 25 by
            // 6 gives 26 * 7 = 182 vertices a side.
            for (int j = 0; j <= around; ++j) {
                const float angle = j * 2 * std::numbers::pi_v<float> / around;
                const Vector3 out{std::cos(angle), 0, std::sin(angle)};
                vertices.push_back(out * radius + Vector3(0, -along * s.Length, 0));
                // The slope of the cone tilts the normal toward its narrow end.
                const Vector3 normal =
                    glm::normalize(out * s.Length + Vector3(0, s.RadiusBottom - s.RadiusTop, 0));
                normals.push_back(side == 0 ? normal : -normal);
                uvs.push_back({static_cast<float>(j) / around, 1 - along});
            }
        }
        std::vector<int>& triangles = side == 0 ? outside : inside;
        for (int i = 0; i < rings; ++i) {
            for (int j = 0; j < around; ++j) {
                // Corners a and b lie on the upper ring, c and d below them. With 25 around and 6
                // rings the first outside quad is 0, 1, 26, 27 and the first inside one 182, 183,
                // 208, 209.
                const int a = first + i * (around + 1) + j, b = a + 1, c = a + around + 1, d = c + 1;
                if (side == 0) {
                    triangles.insert(triangles.end(), {a, c, b, b, c, d});
                } else {
                    triangles.insert(triangles.end(), {a, b, c, b, d, c});
                }
            }
        }
    }
    outside.insert(outside.end(), inside.begin(), inside.end());
    const Ref<Mesh> mesh = New<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(outside);
    mesh->RecalculateTangents();
    return mesh;
}

void Lightbeam::OnCreated() {
    if (!Settings) Settings = New<LightbeamSettings>();
}

void Lightbeam::OnEnabled() {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh || filter->sharedMesh->Vertices().empty()) GenerateBeam();
    // A renderer of any kind that is already there keeps its own material.
    if (GetComponent<Renderer>()) return;
    if (!DefaultMaterial) DefaultMaterial = New<Material>(Shader::Get("Scene/LightBeam"));
    GetSceneObject().AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial);
}

void Lightbeam::GenerateBeam() {
    // Repeats the fallback of OnCreated, since the public field may have been cleared after that.
    if (!Settings) Settings = New<LightbeamSettings>();
    Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (!filter) filter = GetSceneObject().AddComponent<MeshFilter>();
    Ref<Mesh> mesh = filter->sharedMesh;
    if (!mesh) {
        mesh = New<Mesh>();
        filter->sharedMesh = mesh;
    }
    // Fills the existing mesh object instead of replacing it, so anything else that holds the same
    // mesh changes too.
    mesh->CopyFrom(*BeamMesh(*Settings));
}

void RainBox::Describe(Type<RainBox>& type) {
    type.Field("cachedMinY", &RainBox::cachedMinY)
        .Field("cachedAreaHeight", &RainBox::cachedAreaHeight)
        .Field("cachedFallingSpeed", &RainBox::cachedFallingSpeed);
}

void RainBox::OnFrame() {
    Transform& transform = GetTransform();
    Vector3 position = transform.LocalPosition();
    position.y -= cachedFallingSpeed * Time::DeltaTime();
    // Two heights up suits a pair of boxes stacked one height apart. With a minimum of 0 and a
    // height of 10, a box at -10.2 moves to 9.8, exactly 10 above a partner at -0.2.
    if (position.y + cachedAreaHeight < cachedMinY) position.y += 2 * cachedAreaHeight;
    transform.SetLocalPosition(position);
}

}  // namespace zorb
