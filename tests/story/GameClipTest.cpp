/*
 * Checks how the clips that carry game actions turn their fields into one comma-separated text and
 * back, and which values they refuse. A clip is added to the fixture's cutscene, given text
 * through setMsg(), then read through Msg(), info() or its fields. Other cases look up clip types
 * by key, press editor buttons by label, and sample the cutscene. Steps within a test build on one
 * another: a refused text is judged by the values an earlier step left.
 */
#include "story/RuntimeTools.h"
#include "story/StoryTest.h"
#include "story/game/StoryActionClip.h"

namespace zorb::StoryEditor {
namespace {

using GameClipTest = StoryTest;

TEST_F(GameClipTest, CameraMoveTextRoundsToTwoDecimalsAndNeedsFourteenParts) {
    const auto clip = AddClip<CameraMoveActionClip>(0);
    // 1.005f is stored as slightly less than 1.005 and so rounds to 1.00, while 0.125f is an exact
    // tie that goes down to 0.12. Trailing zeros are dropped, so 1.00 is written as 1. The 3 near
    // the end is the move time a new clip starts with.
    clip->start_PositionX = 1.005f;
    clip->start_PositionY = 0.125f;
    clip->end_RotationZ = -2.5f;
    clip->followId = 7;
    EXPECT_EQ(clip->Msg(), "1,0.12,0,0,0,0,0,0,0,0,0,-2.5,3,7");

    clip->setMsg("1,2,3,4,5,6,7,8,9,10,11,12,13");
    clip->setMsg("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    EXPECT_EQ(clip->Msg(), "1,0.12,0,0,0,0,0,0,0,0,0,-2.5,3,7") << "13 or 15 parts change nothing";
    clip->setMsg("1,2,3,4,5,6,7,8,9,10,11,12,1.5,2");
    EXPECT_EQ(clip->end_RotationZ, 12);
    EXPECT_EQ(clip->moveTime, 1.5f);
    EXPECT_EQ(clip->followId, 2);

    // Parts are stored from left to right as they are parsed, so 9 is already in place when x
    // raises the error. A caller that catches it holds a half-updated clip.
    EXPECT_TRUE(FailsWith([&] { clip->setMsg("9,x,3,4,5,6,7,8,9,10,11,12,13,14"); }, "correct format"));
    EXPECT_EQ(clip->start_PositionX, 9) << "what came before the bad part keeps its new value";

    // Lengths of 0 and below are ignored here, though a text may set a time of 0. Length and
    // moveTime are one value, so the 4 set below shows up in moveTime.
    clip->setLength(0);
    clip->setLength(-1);
    EXPECT_EQ(clip->length(), 1.5f);
    clip->setLength(4);
    EXPECT_EQ(clip->moveTime, 4);
}

TEST_F(GameClipTest, ATextGivesTheCameraMoveOnlyATimeAsItsLength) {
    const auto clip = AddClip<CameraMoveActionClip>(0);
    // These times parse as numbers, so no format error is raised and just the time is dropped.
    // Resetting moveTime to 2 on each pass gives the kept value to compare with.
    for (const std::string time : {"nan", "inf", "-inf", "-1", "-0.5"}) {
        clip->moveTime = 2;
        clip->setMsg("1,2,3,4,5,6,7,8,9,10,11,12," + time + ",5");
        EXPECT_EQ(clip->length(), 2) << time;
        EXPECT_EQ(clip->followId, 5) << "the rest of the text still counts: " << time;
    }
    clip->setMsg("1,2,3,4,5,6,7,8,9,10,11,12,0,5");
    EXPECT_EQ(clip->length(), 0) << "a time of 0 is a jump to the start";
    clip->moveTime = 2;
    clip->setLength(std::numeric_limits<float>::infinity());
    clip->setLength(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(clip->length(), 2);
}

TEST_F(GameClipTest, NumbersAreWrittenWithoutExponents) {
    const auto move = AddClip<MovePositionActionClip>(0);
    // Floats of this size are 8 apart, so 123456789 comes back as 123456792. Small values keep
    // their digits here, while the camera clip below rounds 1e-5f to two decimals and writes 0.
    move->setMsg("0.00001,1e-05,123456789,-0.000123");
    EXPECT_EQ(move->Msg(), "0.00001,0.00001,123456792,-0.000123");
    EXPECT_EQ(move->info(), "MovePosition\n(0.00001,0.00001,123456792,-0.000123)");
    const auto camera = AddClip<CameraMoveActionClip>(0);
    camera->start_PositionX = 1e-5f;
    camera->end_PositionX = 1e20f;
    EXPECT_EQ(camera->Msg(), "0,0,0,0,0,0,100000002004087734272,0,0,0,0,0,3,0");
}

TEST_F(GameClipTest, ParameterTextsOfTheClipsWithFields) {
    const auto move = AddClip<MovePositionActionClip>(0);
    move->setMsg("5");
    EXPECT_EQ(move->Msg(), "5,0,0,0");
    move->setMsg("1.5,2,3,4,99");
    EXPECT_EQ(move->info(), "MovePosition\n(1.5,2,3,4)");

    const auto look = AddClip<LookAtPositionActionClip>(0);
    look->setMsg("10,20");
    EXPECT_EQ(look->Msg(), "0,0,0");
    look->setMsg("10,20,30");
    EXPECT_EQ(look->info(), "LookAtPosition\n(10,20,30)");

    const auto text = AddClip<ShowTxtActionClip>(0);
    EXPECT_EQ(text->Msg(), "你好，世界,22");
    text->setMsg("hello,30");
    EXPECT_EQ(text->text, "hello");
    EXPECT_EQ(text->textSize, 30);
    // Three parts don't fit the pattern of a text and a size, so the whole string becomes the text
    // and the size goes back from 30 to 22.
    text->setMsg("a,b,c");
    EXPECT_EQ(text->text, "a,b,c");
    EXPECT_EQ(text->textSize, 22);

    const auto screen = AddClip<ShowFullScreenActionClip>(0);
    EXPECT_EQ(screen->Msg(), "你好，世界,26,3,1,1,,1.5");
    screen->setMsg("夜,30,5,0.5,1,1-2,2");
    EXPECT_EQ(screen->Msg(), "夜,30,5,0.5,1,1-2,2");
    EXPECT_EQ(screen->info(), "ShowFullScreenTxt\n夜");
    screen->setMsg("short");
    EXPECT_EQ(screen->Txt, "夜");
}

TEST_F(GameClipTest, MessageClipsCarryTheirKeyNoteAndText) {
    const auto buff = AddClip<AddBuffActionClip>(0);
    EXPECT_EQ(buff->GetType().Name(), "AddBuffActionClip");
    EXPECT_EQ(buff->clipName(), "AddBuff");
    EXPECT_EQ(buff->Msg(), "10086,1,0");
    buff->setMsg("1,2,3,extra");
    EXPECT_EQ(buff->Message, "1,2,3,extra");
    EXPECT_EQ(buff->info(), "AddBuff\n1,2,3,extra");
    EXPECT_EQ(ExplainAttribute::Of(buff->GetType())->explain, "加buff：id,level,时间(配0读配置)");

    const auto display = AddClip<DisplayActionClip>(0);
    EXPECT_EQ(ExplainAttribute::Of(display->GetType())->explain,
              "显示或隐藏：1显示 0隐藏\n显示带出生动作:1,动作名称");
    EXPECT_EQ(CategoryAttribute::Of(TypeOf<CameraMoveActionClip>())->categoryPath, "Camera");

    const auto camera = AddClip<CameraMoveActionClip>(0);
    camera->start_PositionX = 2;
    EXPECT_EQ(camera->info(), "CameraMove\n(2,0,0)");
    EXPECT_EQ(camera->clipNewName(), "CameraMove");
    EXPECT_EQ(camera->getColor(), Color(1, 1, 1, 1));
    EXPECT_EQ(buff->getColor(), Color(0, 1, 0, 1));
}

TEST_F(GameClipTest, ClipTypesAreFoundByTheirKeys) {
    // A key needn't follow the class name: EndStoryTransferPos finds TransferPosActionClip, while
    // TransferPos finds nothing.
    EXPECT_EQ(StoryEditorClass::getActionClipType("EndStoryTransferPos"), &TypeOf<TransferPosActionClip>());
    EXPECT_EQ(StoryEditorClass::getActionClipType("CameraMove"), &TypeOf<CameraMoveActionClip>());
    EXPECT_EQ(StoryEditorClass::getActionClipType("TransferPos"), nullptr);
    EXPECT_EQ(RuntimeTools::GetDerivedTypesOf(TypeOf<StoryActionClip>()).size(), 26u);
}

TEST_F(GameClipTest, EditorButtonsCopyPosesBetweenSceneAndClip) {
    const auto camera = AddClip<CameraMoveActionClip>(0);
    actor->GetTransform().SetPosition({1, 2, 3});
    actor->GetTransform().SetEulerAngles({0, 90, 0});
    camera->StoryEditorGUI("一键设置结束坐标");
    EXPECT_EQ(camera->end_PositionZ, 3);
    EXPECT_NEAR(camera->end_RotationY, 90, 1e-3);
    camera->start_PositionX = 7;
    camera->StoryEditorGUI("一键移动开始位置");
    EXPECT_TRUE(IsNear(actor->GetTransform().Position(), {7, 0, 0}));

    group->positionY = 4;
    group->StoryEditorGUI("一键移动位置");
    EXPECT_TRUE(IsNear(actor->GetTransform().Position(), {0, 4, 0}));
    actor->GetTransform().SetPosition({5, 5, 5});
    group->StoryEditorGUI("一键设置坐标");
    EXPECT_EQ(group->positionX, 5);
}

TEST_F(GameClipTest, GameClipsDoNothingWhenPlayed) {
    AddClip<CameraMoveActionClip>(0);
    AddClip<ShowTalkActionClip>(1);
    // The camera clip's positions are left at 0, so a clip that did move the actor would take it
    // away from (1, 1, 1).
    actor->GetTransform().SetPosition({1, 1, 1});
    cutscene->Sample(5);
    cutscene->Sample(0);
    EXPECT_TRUE(IsNear(actor->GetTransform().Position(), {1, 1, 1}));
}

}  // namespace
}  // namespace zorb::StoryEditor
