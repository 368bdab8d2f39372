/*
 * Checks that a collection compiles its shader variants in advance, so that a later draw with the
 * same keywords compiles nothing. One collection is taken through adding, warming up, drawing and
 * removing, with the running count of compiled variants read in between.
 */
#include "engine/graphics/ShaderVariantCollection.h"

#include "engine/graphics/GraphicsTest.h"

namespace zorb {
namespace {

class ShaderVariantCollectionTest : public GraphicsTest {};

TEST_F(ShaderVariantCollectionTest, CompilesItsVariantsAheadOfTheirFirstDraw) {
    const Ref<Shader> shader = New<Shader>(R"(shader "Test/Tinted"
property _Color color 1 1 1 1
@fragment
void main() {
#ifdef DIM
    fragColor = _Color * 0.5;
#else
    fragColor = _Color;
#endif
})");
    const Ref<ShaderVariantCollection> collection = New<ShaderVariantCollection>();
    EXPECT_TRUE(collection->Add(*New<ShaderVariant>(shader, std::vector<std::string>{})));
    EXPECT_TRUE(collection->Add(*New<ShaderVariant>(shader, std::vector<std::string>{"DIM", "GLOW"})));
    EXPECT_FALSE(collection->Add(*New<ShaderVariant>(shader, std::vector<std::string>{"GLOW", "DIM"})))
        << "the same keywords in another order";
    // A variant without a shader is refused, so the count stays at 2.
    EXPECT_FALSE(collection->Add(*New<ShaderVariant>()));
    EXPECT_EQ(collection->VariantCount(), 2);
    EXPECT_EQ(collection->ShaderCount(), 1);
    EXPECT_FALSE(collection->IsWarmedUp());

    // Read after the adding, so that the difference belongs to the warm-up.
    const int64_t before = Graphics::Counters().variantsCompiled;
    collection->WarmUp();
    EXPECT_TRUE(collection->IsWarmedUp());
    EXPECT_EQ(Graphics::Counters().variantsCompiled, before + 2);
    collection->WarmUp();
    EXPECT_EQ(Graphics::Counters().variantsCompiled, before + 2) << "compiled variants are kept";

    // Drawing them afterwards compiles nothing more.
    MakeCamera();
    const Ref<SceneObject> cube = Shape(Color::white);
    const Ref<Material> material = New<Material>(*shader);
    material->EnableKeyword("DIM");
    // Both keywords are needed to match the stored pair, though the source tests DIM alone.
    material->EnableKeyword("GLOW");
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    Step();
    EXPECT_EQ(Graphics::Counters().variantsCompiled, before + 2);

    // A newly made variant removes the stored one: they are matched by shader and keywords, not by
    // object.
    EXPECT_TRUE(collection->Remove(*New<ShaderVariant>(shader, std::vector<std::string>{"DIM", "GLOW"})));
    EXPECT_FALSE(collection->Contains(*New<ShaderVariant>(shader, std::vector<std::string>{"DIM", "GLOW"})));
    collection->Clear();
    EXPECT_EQ(collection->VariantCount(), 0);
}

}  // namespace
}  // namespace zorb
