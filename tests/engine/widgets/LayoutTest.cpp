/*
 * Checks the rectangles that layout components give their widgets, and that a canvas drawn by a
 * camera still takes clicks where it is seen. The layout tests set the rules, step a frame so that
 * the layout runs, and then measure the widgets on screen. Children start out at small sizes that
 * differ from the expected ones, so a right result can only come from the layout. The positions
 * count from the lower left, while a grid fills from its upper left.
 */
#include "engine/graphics/RenderTexture.h"
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/AspectRatioFitter.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/StackLayoutGroup.h"

namespace zorb {
namespace {

class LayoutTest : public WidgetTest {
protected:
    /// Where a widget ended up, in screen pixels from the lower left.
    static Rect OnScreen(const Widget& widget) { return widget.GetRectTransform().BoundsIn(Matrix4(1)); }
};

TEST_F(LayoutTest, AGridPlacesItsCellsInRowsOfItsColumnCount) {
    const Ref<GridLayoutGroup> grid = Add<GridLayoutGroup>({100, 100, 200, 200});
    grid->SetCellSize({50, 30});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    std::vector<Ref<Image>> cells;
    // Five cells in three columns leave the second row partly filled.
    for (int i = 0; i < 5; ++i) cells.push_back(Add<Image>({0, 0, 10, 10}, &grid->GetTransform()));
    Step();
    // From the upper left corner, along the rows.
    EXPECT_TRUE(IsNear(OnScreen(*cells[0]).Min(), {100, 300 - 30}));
    // Each column is 50 + 10 = 60 further right, so the third cell starts at 100 + 120 = 220. The
    // grid's top is at 100 + 200 = 300, and the first row starts one cell height lower, at 270.
    EXPECT_TRUE(IsNear(OnScreen(*cells[2]).Min(), {100 + 2 * 60, 300 - 30}));
    // The fourth cell begins a new row, 30 + 5 = 35 lower, at y 235.
    EXPECT_TRUE(IsNear(OnScreen(*cells[3]).Min(), {100, 300 - 30 - 35}));
    EXPECT_TRUE(IsNear(OnScreen(*cells[4]).Size(), {50, 30}));

    // A new child and a changed rule take effect in the next frame.
    grid->SetStartAxis(GridLayoutGroup::StartAxis::Vertical);
    // Two rows filled column by column: the second cell now lies under the first, and the third
    // starts the next column at x 160.
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(2);
    Step();
    EXPECT_TRUE(IsNear(OnScreen(*cells[1]).Min(), {100, 300 - 30 - 35}));
    EXPECT_TRUE(IsNear(OnScreen(*cells[2]).Min(), {160, 300 - 30}));
}

TEST_F(LayoutTest, LayoutElementsShareARowByTheirWishes) {
    const Ref<StackLayoutGroup> row = Add<StackLayoutGroup>({0, 0, 400, 50});
    row->SetVertical(false);
    // Makes a child with its own LayoutElement and returns both, so a test can measure the image
    // and still change its wishes.
    const auto child = [&](Vector2 preferred, Vector2 flexible) {
        const Ref<Image> image = Add<Image>({0, 0, 10, 10}, &row->GetTransform());
        const Ref<LayoutElement> wish = image->GetSceneObject().AddComponent<LayoutElement>();
        wish->SetPreferredSize(preferred);
        wish->SetFlexibleSize(flexible);
        return std::pair(image, wish);
    };
    const auto [fixed, fixedWish] = child({100, 50}, {0, 0});
    const auto [one, oneWish] = child({50, 50}, {1, 0});
    const auto [three, threeWish] = child({50, 50}, {3, 0});
    const auto [ignored, ignoredWish] = child({300, 50}, {0, 0});
    // If it took part, the preferred widths would come to 500 in a row of 400 and there would be
    // nothing left to share out.
    ignoredWish->SetIgnoreLayout(true);
    Step();
    // 200 units are left after the preferred sizes; they go one to three.
    EXPECT_NEAR(OnScreen(*fixed).width, 100, 0.01f);
    // The preferred widths add up to 100 + 50 + 50 = 200 of 400. Of the 200 left, a flexible width
    // of 1 out of 4 gets 50 and one of 3 gets 150.
    EXPECT_NEAR(OnScreen(*one).width, 50 + 50, 0.01f);
    EXPECT_NEAR(OnScreen(*three).width, 50 + 150, 0.01f);
    // It follows the other two, which take 100 each.
    EXPECT_NEAR(OnScreen(*three).x, 200, 0.01f);
    EXPECT_NEAR(OnScreen(*ignored).width, 10, 0.01f) << "left where it was";
}

TEST_F(LayoutTest, AnAspectFitterKeepsTheRatio) {
    const Ref<Image> frame = Add<Image>({100, 100, 300, 100});
    const Ref<Image> picture = Add<Image>({0, 0, 40, 40}, &frame->GetTransform());
    const Ref<AspectRatioFitter> fitter = picture->GetSceneObject().AddComponent<AspectRatioFitter>();
    // The ratio is width over height, so 2 means twice as wide as high.
    fitter->SetAspectRatio(2);
    // The first two modes keep one side of the 40 by 40 picture. The other two go by the 300 by
    // 100 frame: the largest 2 to 1 picture inside it is 200 by 100, and the smallest that covers
    // it is 300 by 150.
    const struct {
        AspectRatioFitter::AspectMode mode;
        Vector2 size;
    } cases[] = {
        {AspectRatioFitter::AspectMode::WidthControlsHeight, {40, 20}},
        {AspectRatioFitter::AspectMode::HeightControlsWidth, {80, 40}},
        {AspectRatioFitter::AspectMode::FitInParent, {200, 100}},
        {AspectRatioFitter::AspectMode::CoverParent, {300, 150}},
    };
    for (const auto& c : cases) {
        // The case before has left another size behind. Each one starts again from 40 by 40 with
        // the same anchors and pivot, or its result would depend on the order of the cases.
        picture->GetRectTransform().SetSizeDelta({40, 40});
        Place(picture->GetRectTransform(), {0, 0, 40, 40});
        fitter->SetAspectMode(c.mode);
        Step();
        EXPECT_TRUE(IsNear(OnScreen(*picture).Size(), c.size)) << static_cast<int>(c.mode);
    }
}

TEST_F(LayoutTest, ACameraCanvasDrawsInItsCamerasViewAndTakesItsPointers) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = Color::black;
    // The texture is as large as the screen, so one pair of coordinates serves both for reading
    // pixels and for clicking.
    camera->targetTexture = New<RenderTexture>(width, height, 24);
    canvas->renderMode = Canvas::RenderMode::Camera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 10;
    // The button spans 270 to 370 and 130 to 230, with its middle at 320, 180. The point 200, 180
    // used below lies to the left of it.
    const Ref<Button> button = Add<Button>({270, 130, 100, 100});
    const Ref<Image> face = Add<Image>({0, 0, 100, 100}, &button->GetTransform());
    face->SetColor(Color::green);
    int clicks = 0;
    button->onClick->AddListener([&] { ++clicks; });
    Step(2);
    const Picture seen = camera->targetTexture->ReadPixels();
    EXPECT_TRUE(IsNear(seen.At(320, 180), Color::green));
    EXPECT_TRUE(IsNear(seen.At(200, 180), Color::black));
    // The camera has not been turned, so the plane distance of 10 lies straight along z.
    EXPECT_TRUE(
        IsNear(canvas->GetTransform().Position(), camera->GetTransform().Position() + Vector3(0, 0, 10)));
    Click({320, 180});
    EXPECT_EQ(clicks, 1);
    // The click beside the button leaves the count at 1.
    Click({200, 180});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace zorb
