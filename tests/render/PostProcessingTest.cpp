#include "engine/base/File.h"
#include "engine/graphics/Graphics.h"
#include "render/PostSceneTest.h"
#include "support/Paths.h"

namespace zorb {
namespace {

using PostProcessing = PostSceneTest;

TEST_F(PostProcessing, AnIdleComponentPassesOneFrameAndDisablesItself) {
    const Picture plain = Frame();
    const Ref<PostProcessingBehaviour> post = AddPost();
    EXPECT_EQ(LargestDifference(Frame(), plain), 0);
    EXPECT_FALSE(post->Enabled());
    const int64_t passes = Graphics::Counters().fullScreenPasses;
    Step(3);
    EXPECT_EQ(Graphics::Counters().fullScreenPasses, passes);
}

}  // namespace
}  // namespace zorb
