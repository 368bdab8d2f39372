#pragma once

#include "engine/graphics/ShaderDefinition.h"
#include "engine/graphics/gpu/GpuObject.h"

namespace zorb {

/// What a draw knows besides the values: the matrices, the camera and the time.
struct DrawInputs {
    Matrix4 objectToWorld{1};
    Matrix4 view{1};
    Matrix4 projection{1};
    Vector3 cameraPosition;
    Vector3 cameraClip;  ///< Near plane, far plane, 1 when orthographic.
    Vector4 viewport;
    float time = 0;

    /// Searched in order; a null one is passed over.
    std::array<const ShaderValues*, 4> values{};
    const ShaderDefinition* shader = nullptr;  ///< For the textures that stand in for missing ones.
};

/// One variant of a pass, linked, with the table of its uniforms.
class ShaderProgram {
public:
    /// Throws for code that does not compile, naming the shader and the line.
    ShaderProgram(const ShaderDefinition& shader, const ShaderPass& pass, uint64_t keywords);

    /// The variant for the keywords that are on in any of the values, compiled on first use. Null when it
    /// does not compile; that is logged once a variant.
    static const ShaderProgram* For(ShaderDefinition& shader, ShaderPass& pass,
                                    std::span<const ShaderValues* const> values);

    /// Makes it the driver's program and gives every uniform its value.
    void Use(const DrawInputs& inputs) const;

private:
    enum class Role {
        Value,
        Texture,
        Tiling,
        Texel,
        ObjectToWorld,
        WorldToObject,
        ObjectToClip,
        View,
        Projection,
        WorldToClip,
        CameraPosition,
        CameraClip,
        Viewport,
        Time,
    };

    struct Uniform {
        int location = -1;
        unsigned type = 0;
        int size = 1;
        ShaderId id;  ///< For a companion, its texture's.
        Role role = Role::Value;
        int unit = 0;
    };

    void FindUniforms();
    void SetValue(const Uniform& uniform, const DrawInputs& inputs) const;
    Texture& TextureFor(const Uniform& uniform, const DrawInputs& inputs) const;

    GpuObject program_;
    std::vector<Uniform> uniforms_;
};

}  // namespace zorb
