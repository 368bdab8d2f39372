/*
 * Publishes drawing calls and render textures to scripts. Graphics is registered as a library of
 * functions and RenderTexture as a class, and the two meet in the active target:
 * RenderTexture.active reads and sets the target that Graphics holds. Lambdas adapt script
 * arguments, such as separate sizes or a position and rotation, to the forms the engine takes.
 */
#include "binding/Wrappers.h"
#include "engine/graphics/Graphics.h"

namespace zorb {

// Blit has two forms. The one with a material defaults pass to Graphics::allPasses, so three
// arguments run the whole material and a fourth picks a pass.
void GraphicsWrap::Register(State& state) {
    state.Library("Graphics")
        .Method("Blit",
                [](const Ref<Texture>& source, const Ref<RenderTexture>& destination) {
                    // The engine call below takes the texture by dereferencing source, so a null
                    // must be stopped here; the script gets a NullReference error. An empty
                    // destination is passed on as it is.
                    if (!source) throw Error(ErrorKind::NullReference, "Blit needs a source");
                    Graphics::Blit(*source, destination);
                })
        .Describe({"source", "destination"})
        .Method("Blit",
                [](const Ref<Texture>& source, const Ref<RenderTexture>& destination, Material& material,
                   int pass) { Graphics::Blit(source, destination, material, pass); },
                {Graphics::allPasses})
        .Describe({"source", "destination", "material", "pass"})
        .Method("DrawMesh",
                [](Mesh& mesh, Vector3 position, Quaternion rotation, Material& material, int layer) {
                    // The matrix is built with a scale of 1, so a script using this form cannot
                    // resize the mesh. Leaving out layer means layer 0.
                    Graphics::DrawMesh(mesh, Compose(position, rotation, Vector3(1)), material, layer);
                },
                {0})
        .Describe({"mesh", "position", "rotation", "material", "layer"})
        .Variable<&Graphics::Tier, &Graphics::SetTier>("activeTier")
        .Variable("activeColorBuffer", [] { return Ref<RenderTexture>(&Graphics::ActiveTexture()); });
}

// The active property returns the texture of the current target, and assigning it calls SetTarget
// with only the texture given.
void RenderTextureWrap::Register(State& state) {
    state.Class<RenderTexture, Texture>("RenderTexture")
        .Constructor<int, int, int>()
        .Describe({"width", "height", "depthBits"})
        .Constructor<int, int, int, RenderTextureFormat>()
        .Describe({"width", "height", "depthBits", "format"})
        .Method<&RenderTexture::GetTemporary>("GetTemporary")
        .Describe({"descriptor"})
        .Method("GetTemporary",
                [](int width, int height, int depthBits, RenderTextureFormat format) {
                    // Packs the loose arguments into the descriptor that the other GetTemporary
                    // form takes directly. GetTemporary(256, 128) becomes {256, 128, 0, RGBA32},
                    // that is, no depth bits. The order here must follow the descriptor's fields.
                    return RenderTexture::GetTemporary({width, height, depthBits, format});
                },
                {0, RenderTextureFormat::RGBA32})
        .Describe({"width", "height", "depthBits", "format"})
        .Method<&RenderTexture::ReleaseTemporary>("ReleaseTemporary")
        .Describe({"texture"})
        .Variable<&RenderTexture::Format>("format")
        .Variable<&RenderTexture::DepthBits>("depth")
        .Variable<&RenderTexture::IsCreated>("isCreated")
        .Method<&RenderTexture::Create>("Create")
        .Method<&RenderTexture::Release>("Release")
        .Variable(
            "active", [] { return Graphics::ActiveTarget().texture; },
            [](const Ref<RenderTexture>& texture) { Graphics::SetTarget({texture}); });
    state.Enum<RenderTextureFormat>("RenderTextureFormat");
}

}  // namespace zorb
