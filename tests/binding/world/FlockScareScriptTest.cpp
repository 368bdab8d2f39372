/*
 * Builds small flocks under named objects, has scripts scare them by name and checks over several
 * seconds which birds leave. One flock must climb and vanish while two others stay put, until the
 * second is scared by its own name. The birds reach the scripts as global tables, and the helper
 * Heights is global too, so chunks run after the stepping can use both.
 */
#include "binding/BindingTest.h"
#include "world/scene/FlockLandingSpots.h"

namespace zorb {
namespace {

class FlockScareScriptTest : public BindingTest {
protected:
    /// A flock of three birds on three spots, under the parent when one is given; its birds go to the
    /// script global of that name.
    Ref<FlockLandingSpots> Flock(const std::string& name, const std::string& global,
                                 const Ref<SceneObject>& parent = nullptr) {
        const auto holder = New<SceneObject>(name);
        if (parent) holder->GetTransform().SetParent(&parent->GetTransform(), false);
        const Ref<FlockLandingSpots> flock = holder->AddComponent<FlockLandingSpots>();
        flock->returnDelay = -1;
        for (int i = 0; i < 3; ++i) {
            const auto spot = New<SceneObject>("spot");
            spot->GetTransform().SetParent(&holder->GetTransform(), false);
            // The spots stand at x -1, 0 and 1, all at height 2, which an undisturbed bird must
            // still have later.
            spot->GetTransform().SetLocalPosition({static_cast<float>(i) - 1, 2, 0});
            const auto bird = New<SceneObject>("bird");
            bird->GetTransform().SetParent(&spot->GetTransform(), false);
            SetGlobal(fmt::format("{}{}", global, i + 1), bird);
        }
        // With the global birds this runs birds = {birds1, birds2, birds3}; Lua counts from 1,
        // hence the i + 1 above.
        EXPECT_TRUE(Runs(fmt::format("{0} = {{{0}1, {0}2, {0}3}}", global)));
        return flock;
    }
};

TEST_F(FlockScareScriptTest, ANamedFlockFliesAwayAndAnythingElseDoesNothing) {
    Flock("Birds", "birds", New<SceneObject>("Tree"));
    // The name looks like a number, so passing the number 12 would find this flock if numbers were
    // turned into strings.
    Flock("12", "numbered");
    // Deactivating the holder leaves the birds' own activeSelf true, which the later checks rely
    // on.
    Flock("Roof", "roofBirds")->GetSceneObject().SetActive(false);
    New<SceneObject>("Fence");
    ASSERT_TRUE(Runs(R"lua(
        assert(select("#", ZorbUtils.FlockScare("Tree/Birds")) == 0)
        -- Nothing found, not a string, no flock on the object, or the object is not active.
        ZorbUtils.FlockScare("Nowhere")
        ZorbUtils.FlockScare("")
        ZorbUtils.FlockScare(12)
        ZorbUtils.FlockScare(nil)
        ZorbUtils.FlockScare()
        ZorbUtils.FlockScare({})
        ZorbUtils.FlockScare(birds[1])
        ZorbUtils.FlockScare("Fence")
        ZorbUtils.FlockScare("Roof")
        function Heights(list)
            local heights = {}
            for i, bird in ipairs(list) do heights[i] = bird.transform.position.y end
            return heights
        end
        before = Heights(birds)
    )lua"));
    // After one second the birds have climbed by more than 1 but are still active; three seconds
    // later they are gone.
    StepFor(1);
    EXPECT_TRUE(Runs(R"lua(
        local now = Heights(birds)
        for i = 1, 3 do assert(birds[i].activeSelf and now[i] > before[i] + 1, "bird " .. i .. " climbs") end
        for _, list in ipairs({numbered, roofBirds}) do
            for i, height in ipairs(Heights(list)) do
                assert(list[i].activeSelf and height == 2, "other flocks stay put")
            end
        end
    )lua"));
    StepFor(3);
    EXPECT_TRUE(Runs(R"lua(
        for i = 1, 3 do assert(not birds[i].activeSelf, "bird " .. i .. " is gone") end
        assert(numbered[1].activeSelf)
        ZorbUtils.FlockScare("12")  -- Named by a string, this flock goes too.
    )lua"));
    StepFor(4);
    EXPECT_TRUE(Runs(R"lua(
        for i = 1, 3 do assert(not numbered[i].activeSelf and roofBirds[i].activeSelf) end
    )lua"));
}

}  // namespace
}  // namespace zorb
