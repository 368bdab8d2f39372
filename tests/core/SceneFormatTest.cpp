#include "engine/assets/SceneLoader.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

// The start scene and the templates of the client are scene files; a component whose own field is called
// "type" must be writable in one.
class SceneFormatTest : public EngineTest {};

TEST_F(SceneFormatTest, AFieldNamedTypeComesFromTheFieldsRecord) {
    game.Write("Resources/Lit.scene", R"({"objects": [
        {"name": "Lamp", "components": [{"type": "Light", "intensity": 2, "fields": {"type": "Spot"}}]},
        {"name": "Sun", "components": [{"type": "Light"}]}]})");
    game.Write("Resources/Bad.scene", R"({"objects": [
        {"name": "Lamp", "components": [{"type": "Light", "fields": {"colour": 1}}]}]})");
    RegisterGraphicsTypes();
    SceneLoader::LoadSceneNow("Lit");
    const Ref<Light> lamp = SceneObject::Find("Lamp")->GetComponent<Light>();
    EXPECT_EQ(lamp->type, LightType::Spot);
    EXPECT_EQ(lamp->intensity, 2);
    EXPECT_EQ(SceneObject::Find("Sun")->GetComponent<Light>()->type, LightType::Directional);
    EXPECT_TRUE(FailsWith([] { SceneLoader::LoadSceneNow("Bad"); }, "Light has no field \"colour\""));
}

}  // namespace
}  // namespace zorb
