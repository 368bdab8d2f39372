#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "story/clips/ClipBases.h"

// The clips of the "Renderer" and "SceneObject" categories that change how the actor looks: its materials,
// its blend shapes and whether it is seen. Each puts back what it changed when time runs back before it.

namespace zorb::StoryEditor {

/// The first renderer on the actor or below it, or null.
Renderer* RendererOf(const ActionClip& clip);

/// Blends a value of the actor's own material to a goal over the blend-in and back over the blend-out.
template <class V>
class MaterialValueClip : public TimedActorClip {
public:
    std::string propertyName;

    static void Describe(Type<MaterialValueClip>& type) {
        type.Attribute("Menu", "Renderer").Field("propertyName", &MaterialValueClip::propertyName);
    }

    bool isValid() const override { return RendererOf(*this) != nullptr; }

protected:
    explicit MaterialValueClip(std::string property) : propertyName(std::move(property)) {}

    virtual V Read(const Material& material) const = 0;
    virtual void Write(Material& material, const V& value) = 0;
    virtual V Goal(const V& original, float time) const = 0;

    void OnEnter() override {
        material_ = RendererOf(*this)->GetMaterial();
        original_ = Read(*material_);
    }
    void OnUpdate(float time) override {
        if (material_)
            Write(*material_, LerpUnclamped(original_, Goal(original_, time), GetClipWeight(time)));
    }
    void OnExit() override { Restore(); }
    void OnReverse() override { Restore(); }

private:
    void Restore() {
        if (material_) Write(*material_, original_);
    }

    Ref<Material> material_;
    V original_{};
};

class AnimateMaterialColor : public MaterialValueClip<Color> {
public:
    Color color{1, 0, 0, 1};

    static void Describe(Type<AnimateMaterialColor>& type);

    AnimateMaterialColor() : MaterialValueClip("_Color") {}

protected:
    Color Read(const Material& material) const override { return material.GetColor(propertyName); }
    void Write(Material& material, const Color& value) override { material.SetColor(propertyName, value); }
    Color Goal(const Color&, float) const override { return color; }
};

class AnimateMaterialFloat : public MaterialValueClip<float> {
public:
    float value = 1;

    static void Describe(Type<AnimateMaterialFloat>& type);

    AnimateMaterialFloat() : MaterialValueClip("_Cutoff") {}

protected:
    float Read(const Material& material) const override { return material.GetFloat(propertyName); }
    void Write(Material& material, const float& number) override { material.SetFloat(propertyName, number); }
    float Goal(const float&, float) const override { return value; }
};

/// A texture's offset (x, y) and scale (z, w).
class AnimateMaterialTexture : public MaterialValueClip<Vector4> {
public:
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};

    static void Describe(Type<AnimateMaterialTexture>& type);

    AnimateMaterialTexture() : MaterialValueClip("_MainTex") {}

protected:
    Vector4 Read(const Material& material) const override;
    void Write(Material& material, const Vector4& value) override;
    Vector4 Goal(const Vector4&, float) const override { return {offset, scale}; }
};

/// Scrolls a texture's offset at a speed, in texture widths a second.
class ScrollMaterialTexture : public AnimateMaterialTexture {
public:
    Vector2 speed{0.1f, 0};

    static void Describe(Type<ScrollMaterialTexture>& type);

protected:
    Vector4 Goal(const Vector4& original, float time) const override;
};

/// Gives the actor's renderer another material, for the clip's length or for good with a length of 0.
class SetMaterial : public SetStateClip<Ref<Material>> {
public:
    Ref<Material> material;

    static void Describe(Type<SetMaterial>& type);

    bool isValid() const override { return RendererOf(*this) != nullptr; }

protected:
    Ref<Material> Read(SceneObject&) const override { return RendererOf(*this)->SharedMaterial(); }
    void Write(SceneObject&, const Ref<Material>& value) override {
        RendererOf(*this)->SetSharedMaterial(value);
    }
    Ref<Material> Wanted(const Ref<Material>&) const override { return material; }
};

/// Gives the actor's own material another texture.
class SetMaterialTexture : public SetStateClip<Ref<Texture>> {
public:
    std::string propertyName = "_MainTex";
    Ref<Texture> texture;

    static void Describe(Type<SetMaterialTexture>& type);

    bool isValid() const override { return RendererOf(*this) != nullptr; }

protected:
    Ref<Texture> Read(SceneObject&) const override;
    void Write(SceneObject&, const Ref<Texture>& value) override;
    Ref<Texture> Wanted(const Ref<Texture>&) const override { return texture; }
};

/// Shows or hides every renderer of the actor, for the clip's length or for good with a length of 0.
class AnimateActorVisibility : public SetStateClip<std::vector<bool>> {
public:
    bool visible = false;

    static void Describe(Type<AnimateActorVisibility>& type);

protected:
    std::vector<bool> Read(SceneObject& actor) const override;
    void Write(SceneObject& actor, const std::vector<bool>& states) override;
    std::vector<bool> Wanted(const std::vector<bool>& found) const override;
};

/// The older form of the visibility clip: for its length only.
class SetActorVisibilityTemporary : public AnimateActorVisibility {
public:
    SetActorVisibilityTemporary() { setLength(1); }

    void setLength(float length) override { AnimateActorVisibility::setLength(std::max(length, 0.01f)); }
};

/// Blends one blend shape, found by name on any skinned renderer under the actor, to a weight and back.
class AnimateBlendShape : public TimedActorClip {
public:
    std::string blendShapeName;
    float weight = 100;

    static void Describe(Type<AnimateBlendShape>& type);

protected:
    bool OnInitialize() override;
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnExit() override { OnReverse(); }
    void OnReverse() override;

private:
    Ref<SkinnedMeshRenderer> renderer_;
    int index_ = -1;
    float original_ = 0;
};

/// Runs the actor's particle system by the timeline's time instead of the frames', so that scrubbing and
/// rewinding show the particles of that moment. It is cleared when time leaves the clip.
class SampleParticleSystem : public TimedActorClip {
public:
    static void Describe(Type<SampleParticleSystem>& type);

    bool isValid() const override;

protected:
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnExit() override { Clear(); }
    void OnReverse() override { Clear(); }

private:
    ParticleSystem* System() const;
    void Clear();

    float simulated_ = 0;
};

}  // namespace zorb::StoryEditor
