#include "binding/BindingTest.h"
#include "render/PostSceneTest.h"

namespace zorb {
namespace {

class PostScriptTest : public BindingTest, public PostScene {
public:
    Ref<Camera> camera = Build();

    Picture Frame() {
        Step();
        return camera->targetTexture->ReadPixels();
    }
};

TEST_F(PostScriptTest, ScriptsSwitchEffectsOnTheMainCamera) {
    const Picture plain = Frame();
    ASSERT_TRUE(Runs(R"lua(
        local Agent = PostProcessingAgent
        post = Agent.postProcessingBehaviour
        assert(post ~= nil and post.enabled)
        Agent.SetBloomEffect(true, 2, 3, 0.8)
        local bloom = post.bloomSettings
        assert(bloom.intensity == 2 and bloom.iterations == 3 and bloom.softThreshold == 0.5)
        Agent.ShowGrayScreenEffect(true)
        assert(post.m_GrayScreenSettings.enabled)
    )lua"));
    const Picture grey = Frame();
    for (const Color32& c : grey.pixels) ASSERT_TRUE(c.r == c.g && c.g == c.b);

    ASSERT_TRUE(Runs(R"lua(
        PostProcessingAgent.ShowGrayScreenEffect(false)
        local blur = post.blurSetting
        blur.enabled = true
        blur.blurRadius = 1
        post.blurSetting = blur
        post:ShowBlurEffect(true)
        assert(post.enabled)
    )lua"));
    EXPECT_LT(Contrast(Frame()), Contrast(plain) * 0.8f);

    ASSERT_TRUE(Runs(R"lua(
        post:ShowBlurEffect(false)
        local blur = post.blurSetting
        blur.enabled = false
        post.blurSetting = blur
    )lua"));
    EXPECT_EQ(LargestDifference(Frame(), plain), 0);
    EXPECT_TRUE(Runs("assert(not post.enabled)"));
    EXPECT_TRUE(Raises("post.blurSetting = 3", "BlurSettings"));
    EXPECT_TRUE(Runs(R"lua(
        PostProcessingAgent.SetCameraName()
        PostProcessingAgent.Dispose()
    )lua"));
}

}  // namespace
}  // namespace zorb
