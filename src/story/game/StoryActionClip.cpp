/*
 * Turns the parameters of the game's clips into one line of text and back, and finds a clip class
 * by its category key. In clips with several fields, Msg joins the values with commas in a fixed
 * order and setMsg reads them by position, so the two must change together. They share the small
 * helpers for splitting, parsing and writing numbers. Clips that differ only in their names and
 * texts come from a table with one row per kind. RegisterStoryActionClips makes all these classes
 * known to the type system, and getActionClipType searches the types derived from StoryActionClip.
 */
#include "story/game/StoryActionClip.h"

#include <charconv>
#include <cmath>

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "story/RuntimeTools.h"

namespace zorb::StoryEditor {
namespace {

// clang-format off
constexpr MessageClipRow messageClipRows[messageClipCount] = {
    {"PlayActionActionClip", "PlayAction", "SceneObject", "播放动作", "播放动作：动作名称,播完是否返回待机（1是，0否）", ""},
    {"UseSkillActionClip", "UseSkill", "SceneObject", "使用技能", "使用技能：技能id,技能等级", ""},
    {"ShowTalkActionClip", "ShowTalk", "SceneObject", "说话文字", "说话文字：XXX,时间（时间如果没配置默认2秒）", "你好，世界"},
    {"DisplayActionClip", "Display", "SceneObject", "显示或隐藏", "显示或隐藏：1显示 0隐藏\n显示带出生动作:1,动作名称", "1"},
    {"AttachToObjectActionClip", "AttachToObject", "SceneObject", "挂到物件上", "挂到物件上：物件路径,是否坐标归零点(1是0否)\n填空从物件置出", ""},
    {"ShowEffectActionClip", "ShowEffect", "SceneObject", "显示特效", "显示效果：效果类型(0无1石化2分职业),1时间(单位秒0无限制)2职业id,特效id1,特效id2..", "0,0,0"},
    {"AddBuffActionClip", "AddBuff", "SceneObject", "加buff", "加buff：id,level,时间(配0读配置)", "10086,1,0"},
    {"TranslucentActionClip", "Translucent", "SceneObject", "改变透明度", "改变透明度：开始透明度,结束透明度,时间（单位s）", "0.5,0,1"},
    {"PlayCameraActionClip", "PlayCamera", "SceneObject", "播放相机动作", "播放相机动作：相机id", "4"},
    {"SetEulerAnglesActionClip", "SetEulerAngles", "SceneObject", "改变角色角度", "改变角色角度：角度", "0"},
    {"RoleSeatActionClip", "RoleSeat", "SceneObject", "主角挂到此处", "主角挂到此处：路径,是否坐标归零点(1是0否)", ""},
    {"PlaySoundActionClip", "PlaySound", "Common", "播放声音", "播放声音：声音id(配0关闭场景背景音乐)", ""},
    {"GuideClickClip", "GuideClick", "Common", "引导点击", "引导点击：XXX", "点击"},
    {"PlaySceneObjActionClip", "PlayObjAction", "Common", "播放场景对象上的动画", "播放场景对象上的动画：路径,动作", "path,action"},
    {"CarmeraShakeActionClip", "CarmeraShake", "Common", "相机抖动", "相机抖动：时间,振幅（1小振幅2大振幅）,是否播完重置跟随相机(1是)", "2,1,1"},
    {"ShowSceneEffectActionClip", "ShowSceneEffect", "Common", "播放场景特效", "播放场景特效：特效资源名称,x,y,z,特效路径(如果有值则绑定到场景路径上)或者数字职业id指定职业播放", "Model_502037_dust_point_rotation,0,0,0"},
    {"ShowUIEffectActionClip", "ShowUIEffect", "Common", "播放UI特效", "播放UI特效：特效资源名称,持续时间(-1循环)", "UI_Atyanglong_001,3"},
    {"ChangeSceneFogActionClip", "ChangeSceneFog", "Common", "改变雾效值", "改变雾效值：FogStart,FogEnd", "140,160"},
    {"ChangeWeatherActionClip", "ChangeWeather", "Common", "改变天气", "改变天气：时间段,天气", "0,0"},
    {"TransferPosActionClip", "EndStoryTransferPos", "Common", "结束剧情传送到指定场景坐标", "传送到指定场景坐标：场景id,x,y,z\n(配到最后一帧)", "0,0,0,0"},
    {"ChangeGameSpeedActionClip", "ChangeGameSpeed", "Common", "改变游戏速度", "改变游戏速度：速度(默认1)", "1"},
};
// clang-format on

/// Splits at every ASCII comma; empty parts count.
std::vector<std::string> Parts(const std::string& text) {
    // There is one part more than there are commas: "a,,b" gives three and an empty text gives one
    // empty part, so the result is never empty.
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
        parts.push_back(text.substr(start, comma - start));
    }
    // The rest after the last comma is added even when empty, so "1," gives "1" and "". The exact
    // counts tested by the setMsg methods rely on this.
    parts.push_back(text.substr(start));
    return parts;
}

// The result points into the caller's text and is valid only as long as that is. A text of blanks
// alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Reads a part that must be one number as a whole, with blanks allowed around it, and throws a
// Format error otherwise.
template <class Number>
Number Parse(std::string_view part) {
    const std::string_view text = Trimmed(part);
    // std::from_chars takes a leading minus but no plus, so a plus is stepped over here.
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    Number number{};
    const auto [end, failure] = std::from_chars(begin, text.data() + text.size(), number);
    // Comparing `end` with the end of the text refuses leftovers: "12px" fails, and so does "1.5"
    // read as an int, where parsing stops at the point. A number out of range is reported through
    // `failure`.
    if (text.empty() || failure != std::errc() || end != text.data() + text.size()) {
        throw Error(ErrorKind::Format, "Input string was not in a correct format: '{}'", part);
    }
    return number;
}

/// To 2 decimals, halves to even, from the exact value of the float.
double Rounded(float value) {
    // With the default rounding mode, 0.125 becomes 12.5, then 12, and so 0.12, while 0.375
    // becomes 37.5, then 38, and so 0.38.
    return std::nearbyint(static_cast<double>(value) * 100) / 100;
}

/// The shortest digits that read back as the same number, never with an exponent: 0.00001, not 1e-05.
template <class Number>
std::string Decimal(Number value) {
    // Infinity and NaN have no digits to write out, so they are formatted as words. For finite
    // values the type matters: a float 0.1 gives "0.1", but the same float widened to double would
    // show the digits of its inexact value.
    if (!std::isfinite(value)) return fmt::format("{}", value);
    char digits[400];  // The longest double written out in full has 309 digits before the point.
    const auto [end, failure] =
        std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed);
    if (failure != std::errc()) return fmt::format("{}", value);
    return std::string(digits, end);
}

/// Seconds that a text may give as a length: none for a number that is not a time.
bool IsTime(float seconds) {
    // Parse<float> accepts "inf" and "nan", since std::from_chars does, so the sign test alone
    // would let infinity through. Zero passes.
    return std::isfinite(seconds) && seconds >= 0;
}

}  // namespace

// The kind is used directly as the row index, so the table's rows must stand in the order of the
// enum, and `kind` must be below `messageClipCount`.
const MessageClipRow& MessageClipRowOf(MessageClipKind kind) {
    return messageClipRows[static_cast<int>(kind)];
}

void CameraMoveActionClip::Describe(Type<CameraMoveActionClip>& type) {
    type.Attribute(CategoryAttribute::key, CategoryAttribute::Make("CameraMove", "Camera", "相机移动"))
        .Attribute(ExplainAttribute::key,
                   "以下情况只需要设置开始坐标：\n1、moveTime如果为0，则直接移动到某个点\n"
                   "2、followId大于0，则是跟随（1是主角，id为npc或者怪物Id）")
        .Field("changeClipName", &CameraMoveActionClip::changeClipName)
        .Field("start_PositionX", &CameraMoveActionClip::start_PositionX)
        .Field("start_PositionY", &CameraMoveActionClip::start_PositionY)
        .Field("start_PositionZ", &CameraMoveActionClip::start_PositionZ)
        .Field("start_RotationX", &CameraMoveActionClip::start_RotationX)
        .Field("start_RotationY", &CameraMoveActionClip::start_RotationY)
        .Field("start_RotationZ", &CameraMoveActionClip::start_RotationZ)
        .Field("end_PositionX", &CameraMoveActionClip::end_PositionX)
        .Field("end_PositionY", &CameraMoveActionClip::end_PositionY)
        .Field("end_PositionZ", &CameraMoveActionClip::end_PositionZ)
        .Field("end_RotationX", &CameraMoveActionClip::end_RotationX)
        .Field("end_RotationY", &CameraMoveActionClip::end_RotationY)
        .Field("end_RotationZ", &CameraMoveActionClip::end_RotationZ)
        .Field("moveTime", &CameraMoveActionClip::moveTime)
        .Field("followId", &CameraMoveActionClip::followId)
        .Method("StoryEditorGUI", &CameraMoveActionClip::PressButton);
}

void CameraMoveActionClip::setLength(float length) {
    // The clip's length is kept in `moveTime`. Zero, negative and non-finite lengths are ignored
    // and the former time stays; a move time of 0 can come in through setMsg.
    if (std::isfinite(length) && length > 0) moveTime = length;
}

// Writes 14 parts: twelve coordinates and angles, the move time and the id to follow. The floats
// are rounded to 2 decimals, so 1.239 is written as 1.24 and the text holds less than the fields
// do.
std::string CameraMoveActionClip::Msg() const {
    std::string text;
    for (const float value : {start_PositionX, start_PositionY, start_PositionZ, start_RotationX,
                              start_RotationY, start_RotationZ, end_PositionX, end_PositionY, end_PositionZ,
                              end_RotationX, end_RotationY, end_RotationZ, moveTime})
        text += Decimal(Rounded(value)) + ",";
    return text + std::to_string(followId);
}

void CameraMoveActionClip::setMsg(const std::string& text) {
    const auto parts = Parts(text);
    // Any other number of parts leaves the whole clip as it is, without an error.
    if (parts.size() != 14) return;
    // The order here is the order in which Msg writes the values; parts 12 and 13 are read
    // separately below.
    float* fields[] = {&start_PositionX, &start_PositionY, &start_PositionZ, &start_RotationX,
                       &start_RotationY, &start_RotationZ, &end_PositionX,   &end_PositionY,
                       &end_PositionZ,   &end_RotationX,   &end_RotationY,   &end_RotationZ};
    // Parse throws at the first part that is not a number; the fields before it have taken their
    // new values by then.
    for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = Parse<float>(parts[i]);
    // The move's time is the clip's length: a text may set it to 0 (a jump), but to no other number that
    // is not a time.
    if (const float time = Parse<float>(parts[12]); IsTime(time)) moveTime = time;
    followId = Parse<int>(parts[13]);
}

// The first call fills an empty `changeClipName` with the clip's name, which is why this method is
// not const. The coordinates are shown unrounded, unlike in Msg.
std::string CameraMoveActionClip::info() {
    if (changeClipName.empty()) changeClipName = clipName();
    return fmt::format("{}\n({},{},{})", changeClipName, Decimal(start_PositionX), Decimal(start_PositionY),
                       Decimal(start_PositionZ));
}

// The text of the pressed button selects the action, so the strings here must match the button
// labels exactly; any other text does nothing. Two buttons move the actor to the stored start or
// end pose, and two copy the actor's present pose into those fields.
void CameraMoveActionClip::StoryEditorGUI(std::string_view pressed) {
    const Ref<SceneObject> target = actor();
    if (!target) return;
    Transform& transform = target->GetTransform();
    if (pressed == "一键移动开始位置") {
        transform.SetPosition({start_PositionX, start_PositionY, start_PositionZ});
        transform.SetEulerAngles({start_RotationX, start_RotationY, start_RotationZ});
    } else if (pressed == "一键移动结束位置") {
        transform.SetPosition({end_PositionX, end_PositionY, end_PositionZ});
        transform.SetEulerAngles({end_RotationX, end_RotationY, end_RotationZ});
    } else if (pressed == "一键设置开始坐标" || pressed == "一键设置结束坐标") {
        // One branch serves both copying buttons: the flag picks the start or the end field for
        // each of the six values.
        const bool start = pressed == "一键设置开始坐标";
        const Vector3 position = transform.Position(), rotation = transform.EulerAngles();
        (start ? start_PositionX : end_PositionX) = position.x;
        (start ? start_PositionY : end_PositionY) = position.y;
        (start ? start_PositionZ : end_PositionZ) = position.z;
        (start ? start_RotationX : end_RotationX) = rotation.x;
        (start ? start_RotationY : end_RotationY) = rotation.y;
        (start ? start_RotationZ : end_RotationZ) = rotation.z;
    }
}

// Takes the string type that the method registered in Describe is called with and passes it on. It
// is registered there under the name "StoryEditorGUI", not its own.
void CameraMoveActionClip::PressButton(const std::string& pressed) {
    StoryEditorGUI(pressed);
}

void MovePositionActionClip::Describe(Type<MovePositionActionClip>& type) {
    type.Attribute(CategoryAttribute::key, CategoryAttribute::Make("MovePosition", "SceneObject", "移动"))
        .Attribute(ExplainAttribute::key, "time：如果有配侧是无视寻路碰撞移动（攀岩、飞行...）")
        .Field("positionX", &MovePositionActionClip::positionX)
        .Field("positionY", &MovePositionActionClip::positionY)
        .Field("positionZ", &MovePositionActionClip::positionZ)
        .Field("time", &MovePositionActionClip::time)
        .Method("StoryEditorGUI", &MovePositionActionClip::PressButton);
}

// The values are written with all their digits, so unlike the camera clip's text this one reads
// back to the same floats.
std::string MovePositionActionClip::Msg() const {
    return fmt::format("{},{},{},{}", Decimal(positionX), Decimal(positionY), Decimal(positionZ),
                       Decimal(time));
}

void MovePositionActionClip::setMsg(const std::string& text) {
    const auto parts = Parts(text);
    float* fields[] = {&positionX, &positionY, &positionZ, &time};
    // A shorter text sets only the leading fields: "1,2" changes X and Y and keeps Z and the time.
    // Parts after the fourth are ignored. An empty text still has one empty part, for which Parse
    // throws.
    for (size_t i = 0; i < std::min(parts.size(), std::size(fields)); ++i)
        *fields[i] = Parse<float>(parts[i]);
}

std::string MovePositionActionClip::info() {
    return fmt::format("{}\n({},{},{},{})", clipName(), Decimal(positionX), Decimal(positionY),
                       Decimal(positionZ), Decimal(time));
}

void MovePositionActionClip::StoryEditorGUI(std::string_view pressed) {
    const Ref<SceneObject> target = actor();
    if (!target) return;
    Transform& transform = target->GetTransform();
    if (pressed == "一键移动位置") transform.SetPosition({positionX, positionY, positionZ});
    // Only the position is taken from the actor; `time` keeps its value.
    if (pressed == "一键设置坐标") {
        const Vector3 position = transform.Position();
        positionX = position.x, positionY = position.y, positionZ = position.z;
    }
}

void MovePositionActionClip::PressButton(const std::string& pressed) {
    StoryEditorGUI(pressed);
}

void LookAtPositionActionClip::Describe(Type<LookAtPositionActionClip>& type) {
    type.Attribute(CategoryAttribute::key,
                   CategoryAttribute::Make("LookAtPosition", "SceneObject", "缓动朝向目标点"))
        .Attribute(ExplainAttribute::key, "缓动朝向目标点（控制角度）")
        .Field("rotationX", &LookAtPositionActionClip::rotationX)
        .Field("rotationY", &LookAtPositionActionClip::rotationY)
        .Field("rotationZ", &LookAtPositionActionClip::rotationZ);
}

std::string LookAtPositionActionClip::Msg() const {
    return fmt::format("{},{},{}", Decimal(rotationX), Decimal(rotationY), Decimal(rotationZ));
}

void LookAtPositionActionClip::setMsg(const std::string& text) {
    const auto parts = Parts(text);
    // Exactly three parts are needed. Anything else, an empty text included, changes nothing.
    if (parts.size() != 3) return;
    rotationX = Parse<float>(parts[0]);
    rotationY = Parse<float>(parts[1]);
    rotationZ = Parse<float>(parts[2]);
}

std::string LookAtPositionActionClip::info() {
    return fmt::format("{}\n({},{},{})", clipName(), Decimal(rotationX), Decimal(rotationY),
                       Decimal(rotationZ));
}

void ShowTxtActionClip::Describe(Type<ShowTxtActionClip>& type) {
    type.Attribute(CategoryAttribute::key, CategoryAttribute::Make("ShowTxt", "Common", "播放底部文字"))
        .Attribute(ExplainAttribute::key, "播放底部文字：text文字任务,textSize文字字体大小")
        .Field("text", &ShowTxtActionClip::text)
        .Field("textSize", &ShowTxtActionClip::textSize);
}

std::string ShowTxtActionClip::Msg() const {
    return fmt::format("{},{}", text, textSize);
}

void ShowTxtActionClip::setMsg(const std::string& value) {
    const auto parts = Parts(value);
    // Without exactly one comma, the whole value is the text, commas included, and the size falls
    // back to 22: "Hello" gives "Hello" at 22, "Hello,30" gives "Hello" at 30. With one comma, the
    // second part has to be a whole number or Parse throws.
    if (parts.size() != 2) {
        text = value;
        textSize = 22;
        return;
    }
    text = parts[0];
    textSize = Parse<int>(parts[1]);
}

void ShowFullScreenActionClip::Describe(Type<ShowFullScreenActionClip>& type) {
    type.Attribute(CategoryAttribute::key,
                   CategoryAttribute::Make("ShowFullScreenTxt", "Common", "播放全屏文字"))
        .Attribute(ExplainAttribute::key,
                   "播放全屏文字（黑屏）参数：文字(不能有英文逗号)\n文字大小\n总时间\n淡入时间\n淡出时间\n"
                   "播放行数顺序(有配则一行行播放,格式 "
                   "1-2-3...)\n每行播放时间(单位秒,行数*每行播放时间>总时间-淡出时间)")
        .Field("Txt", &ShowFullScreenActionClip::Txt)
        .Field("TxtSize", &ShowFullScreenActionClip::TxtSize)
        .Field("allTime", &ShowFullScreenActionClip::allTime)
        .Field("fadeInTime", &ShowFullScreenActionClip::fadeInTime)
        .Field("fadeOutTime", &ShowFullScreenActionClip::fadeOutTime)
        .Field("order", &ShowFullScreenActionClip::order)
        .Field("orderTime", &ShowFullScreenActionClip::orderTime);
}

std::string ShowFullScreenActionClip::Msg() const {
    return fmt::format("{},{},{},{},{},{},{}", Txt, TxtSize, Decimal(allTime), Decimal(fadeInTime),
                       Decimal(fadeOutTime), order, Decimal(orderTime));
}

void ShowFullScreenActionClip::setMsg(const std::string& text) {
    const auto parts = Parts(text);
    // A comma inside `Txt` would raise the count above seven and the text would be ignored, hence
    // the ban on ASCII commas in the explanation above.
    if (parts.size() != 7) return;
    Txt = parts[0];
    TxtSize = Parse<int>(parts[1]);
    allTime = Parse<float>(parts[2]);
    fadeInTime = Parse<float>(parts[3]);
    fadeOutTime = Parse<float>(parts[4]);
    // The order stays plain text such as "1-2-3"; its parts are not checked here.
    order = parts[5];
    orderTime = Parse<float>(parts[6]);
}

std::string ShowFullScreenActionClip::info() {
    return clipName() + "\n" + Txt;
}

void EventActionClip::Describe(Type<EventActionClip>& type) {
    type.Field("Message", &EventActionClip::Message);
}

// The field is looked up by name on the type that GetType reports instead of being read directly.
// A type without such a member, or one whose value is not a string, gives an empty text.
std::string EventActionClip::Msg() const {
    const Member* member = GetType().FindMember("Message");
    if (!member) return "";
    const Value value = member->Get(*this);
    const auto* text = value.If<std::string>();
    return text ? *text : "";
}

void EventActionClip::setMsg(const std::string& text) {
    Message = text;
}

namespace {

// Expands to one MessageClip class for each number in the sequence, each number being cast to its
// kind.
template <int... kinds>
void RegisterMessageClips(std::integer_sequence<int, kinds...>) {
    RegisterTypes<MessageClip<static_cast<MessageClipKind>(kinds)>...>();
}

// Filled by the first lookup in getActionClipType and reused after that.
PerRun<std::optional<std::vector<const TypeInfo*>>> actionTypeList;

}  // namespace

void RegisterStoryActionClips() {
    RegisterTypes<StoryActionClip, CameraMoveActionClip, MovePositionActionClip, LookAtPositionActionClip,
                  ShowTxtActionClip, ShowFullScreenActionClip, EventActionClip>();
    // The sequence runs from 0 to `messageClipCount` - 1, the same range as the table's rows, so a
    // new kind needs its row and the raised count but no extra line here.
    RegisterMessageClips(std::make_integer_sequence<int, messageClipCount>());
}

const TypeInfo* StoryEditorClass::getActionClipType(std::string_view name) {
    auto& types = *actionTypeList;
    // The list is built only while the cache is empty. A type registered after that is not found
    // as long as the cached list stands, so registration belongs before the first lookup.
    if (!types) types = RuntimeTools::GetDerivedTypesOf(TypeOf<StoryActionClip>());
    for (const TypeInfo* type : *types) {
        // The name is compared with the category key, such as "CameraMove", not with the class
        // name, and case counts. The lookup includes base classes, so a class without its own note
        // answers to an inherited key. Types with no note are passed over, and the first match in
        // the list wins.
        const auto category = CategoryAttribute::Of(*type);
        if (category && category->category == name) return type;
    }
    return nullptr;
}

}  // namespace zorb::StoryEditor
