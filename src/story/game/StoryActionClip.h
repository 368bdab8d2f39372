#pragma once

#include "story/ActionClip.h"
#include "story/game/CategoryAttribute.h"

namespace zorb::StoryEditor {

/// The base of the game's own clips. They carry data only: the game's scripts read their kind (`clipName`)
/// and their parameter text (`Msg`) and perform the action; playing a timeline does nothing for them by
/// itself.
class StoryActionClip : public ActorActionClip {
protected:
    StoryActionClip() = default;
};

/// Moves the camera from a start pose to an end pose over `moveTime` seconds, or follows an actor.
class CameraMoveActionClip : public StoryActionClip {
public:
    std::string changeClipName;
    float start_PositionX = 0, start_PositionY = 0, start_PositionZ = 0;
    float start_RotationX = 0, start_RotationY = 0, start_RotationZ = 0;  ///< Euler degrees.
    float end_PositionX = 0, end_PositionY = 0, end_PositionZ = 0;
    float end_RotationX = 0, end_RotationY = 0, end_RotationZ = 0;  ///< Euler degrees.
    float moveTime = 3;                                             ///< Seconds; also the clip's length.
    int followId = 0;  ///< 1 follows the main player; an NPC's or monster's id follows that one.

    static void Describe(Type<CameraMoveActionClip>& type);

    float length() const override { return moveTime; }
    void setLength(float length) override;
    std::string clipNewName() const override { return changeClipName; }
    void setClipNewName(const std::string& name) override { changeClipName = name; }
    Color getColor() const override { return {1, 1, 1, 1}; }
    std::string Msg() const override;
    void setMsg(const std::string& text) override;
    std::string info() override;
    void StoryEditorGUI(std::string_view pressed) override;

private:
    void PressButton(const std::string& pressed);
};

/// Walks the actor to a point, or moves it straight there in `time` seconds when that is set.
class MovePositionActionClip : public StoryActionClip {
public:
    float positionX = 0, positionY = 0, positionZ = 0;
    float time = 0;

    static void Describe(Type<MovePositionActionClip>& type);

    std::string Msg() const override;
    void setMsg(const std::string& text) override;
    std::string info() override;
    void StoryEditorGUI(std::string_view pressed) override;

private:
    void PressButton(const std::string& pressed);
};

/// Turns the actor smoothly to an orientation.
class LookAtPositionActionClip : public StoryActionClip {
public:
    float rotationX = 0, rotationY = 0, rotationZ = 0;  ///< Euler degrees.

    static void Describe(Type<LookAtPositionActionClip>& type);

    std::string Msg() const override;
    void setMsg(const std::string& text) override;
    std::string info() override;
};

/// A line of text at the bottom of the screen.
class ShowTxtActionClip : public StoryActionClip {
public:
    std::string text = "你好，世界";
    int textSize = 22;

    static void Describe(Type<ShowTxtActionClip>& type);

    std::string Msg() const override;
    void setMsg(const std::string& value) override;
};

/// Full-screen text on black, faded in and out, optionally line by line.
class ShowFullScreenActionClip : public StoryActionClip {
public:
    std::string Txt = "你好，世界";
    int TxtSize = 26;
    float allTime = 3;
    float fadeInTime = 1;
    float fadeOutTime = 1;
    std::string order;  ///< Line numbers as "1-2-3"; empty shows all lines at once.
    float orderTime = 1.5f;

    static void Describe(Type<ShowFullScreenActionClip>& type);

    std::string Msg() const override;
    void setMsg(const std::string& text) override;
    std::string info() override;
};

/// A game clip whose parameters are one text, `Message`, taken as it stands.
class EventActionClip : public StoryActionClip {
public:
    std::string Message;

    static void Describe(Type<EventActionClip>& type);

    /// The clip's text member `Message`, found by name; empty when it holds no text.
    std::string Msg() const override;
    void setMsg(const std::string& text) override;

protected:
    EventActionClip() = default;
};

/// The message clips, one a game action. `MessageClip<kind>` is the clip; its class name, note and initial
/// message come from one table.
enum class MessageClipKind {
    PlayAction,
    UseSkill,
    ShowTalk,
    Display,
    AttachToObject,
    ShowEffect,
    AddBuff,
    Translucent,
    PlayCamera,
    SetEulerAngles,
    RoleSeat,
    PlaySound,
    GuideClick,
    PlaySceneObj,
    CarmeraShake,
    ShowSceneEffect,
    ShowUIEffect,
    ChangeSceneFog,
    ChangeWeather,
    TransferPos,
    ChangeGameSpeed,
};

inline constexpr int messageClipCount = static_cast<int>(MessageClipKind::ChangeGameSpeed) + 1;

/// One row of the table of message clips.
struct MessageClipRow {
    std::string_view className;
    std::string_view category;
    std::string_view categoryPath;
    std::string_view categoryDesc;
    std::string_view explain;
    std::string_view message;  ///< The initial `Message`.
};

const MessageClipRow& MessageClipRowOf(MessageClipKind kind);

template <MessageClipKind kind>
class MessageClip final : public EventActionClip {
public:
    MessageClip() { Message = std::string(MessageClipRowOf(kind).message); }

    static void Describe(Type<MessageClip>& type) {
        const MessageClipRow& row = MessageClipRowOf(kind);
        type.Named(row.className)
            .Attribute(CategoryAttribute::key,
                       CategoryAttribute::Make(row.category, row.categoryPath, row.categoryDesc))
            .Attribute(ExplainAttribute::key, row.explain);
    }
};

using PlayActionActionClip = MessageClip<MessageClipKind::PlayAction>;
using UseSkillActionClip = MessageClip<MessageClipKind::UseSkill>;
using ShowTalkActionClip = MessageClip<MessageClipKind::ShowTalk>;
using DisplayActionClip = MessageClip<MessageClipKind::Display>;
using AttachToObjectActionClip = MessageClip<MessageClipKind::AttachToObject>;
using ShowEffectActionClip = MessageClip<MessageClipKind::ShowEffect>;
using AddBuffActionClip = MessageClip<MessageClipKind::AddBuff>;
using TranslucentActionClip = MessageClip<MessageClipKind::Translucent>;
using PlayCameraActionClip = MessageClip<MessageClipKind::PlayCamera>;
using SetEulerAnglesActionClip = MessageClip<MessageClipKind::SetEulerAngles>;
using RoleSeatActionClip = MessageClip<MessageClipKind::RoleSeat>;
using PlaySoundActionClip = MessageClip<MessageClipKind::PlaySound>;
using GuideClickClip = MessageClip<MessageClipKind::GuideClick>;
using PlaySceneObjActionClip = MessageClip<MessageClipKind::PlaySceneObj>;
using CarmeraShakeActionClip = MessageClip<MessageClipKind::CarmeraShake>;
using ShowSceneEffectActionClip = MessageClip<MessageClipKind::ShowSceneEffect>;
using ShowUIEffectActionClip = MessageClip<MessageClipKind::ShowUIEffect>;
using ChangeSceneFogActionClip = MessageClip<MessageClipKind::ChangeSceneFog>;
using ChangeWeatherActionClip = MessageClip<MessageClipKind::ChangeWeather>;
using TransferPosActionClip = MessageClip<MessageClipKind::TransferPos>;
using ChangeGameSpeedActionClip = MessageClip<MessageClipKind::ChangeGameSpeed>;

/// Registers the game clips, so that scenes, scripts and the clip lookup can name them.
void RegisterStoryActionClips();

/// Finds game clip classes by their category key.
class StoryEditorClass {
public:
    /// The first game clip class whose key is `name`, or null.
    static const TypeInfo* getActionClipType(std::string_view name);
};

}  // namespace zorb::StoryEditor
