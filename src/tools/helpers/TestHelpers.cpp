#include "tools/helpers/TestHelpers.h"

#include "engine/base/Log.h"
#include "engine/base/Type.h"
#include "engine/device/Input.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace zorb {

void TestHotCode::Describe(Type<TestHotCode>& type) {
    type.Method("Test", &TestHotCode::Test);
}

void TestHotCode::OnStarted() {
    Log::Info("TestHotCode_Start");
}

void TestHotCode::Test() {
    Log::Info("TestHotCode_Test");
}

void DrawLine::Describe(Type<DrawLine>& type) {
    type.Field("mWidth", &DrawLine::mWidth).Field("mColor", &DrawLine::mColor);
}

void DrawLine::InitData(float width, float r, float g, float b, float a) {
    mWidth = width;
    mColor = Color(r, g, b, a);
}

void DrawLine::OnStarted() {
    const Ref<LineRenderer> line = GetSceneObject().GetComponent<LineRenderer>();
    if (!line) return;
    line->startWidth = line->endWidth = mWidth;
    if (const Ref<Material> material = line->GetMaterial()) material->SetMainColor(mColor);
}

void DrawLine::OnFrame() {
    if (Input::TouchCount() < 1) return;
    const Ref<LineRenderer> line = GetSceneObject().GetComponent<LineRenderer>();
    if (!line) return;
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Moved) {
        const int count = line->PositionCount();
        line->SetPositionCount(count + 1);
        line->SetPosition(count, {touch.position.x, touch.position.y, 0});
    } else if (touch.phase == TouchPhase::Ended) {
        line->SetPositionCount(0);
    }
}

void DrawLineByKeyboard::Describe(Type<DrawLineByKeyboard>& type) {
    type.Method("SetData", &DrawLineByKeyboard::SetData)
        .Method("SetPoint", &DrawLineByKeyboard::SetPoint)
        .Method("SetStartOrEnd", &DrawLineByKeyboard::SetStartOrEnd);
}

Ref<LineRenderer> DrawLineByKeyboard::Line() {
    return GetSceneObject().GetComponent<LineRenderer>();
}

void DrawLineByKeyboard::OnStarted() {
    if (const Ref<LineRenderer> line = Line()) line->SetPositionCount(0);
}

void DrawLineByKeyboard::SetData(float width, float r, float g, float b, float a) {
    const Ref<LineRenderer> line = Line();
    if (!line) return;
    line->startWidth = line->endWidth = width;
    if (const Ref<Material> material = line->GetMaterial()) material->SetMainColor(Color(r, g, b, a));
}

void DrawLineByKeyboard::SetPoint(int index, float x, float y, float z) {
    if (index < 0) throw Error(ErrorKind::OutOfRange, "a line has no point {}", index);
    count_ = index;
    const Ref<LineRenderer> line = Line();
    if (!line) return;
    line->SetPositionCount(index);
    if (index > 0) line->SetPosition(index - 1, {x, y, z});
}

void DrawLineByKeyboard::SetStartOrEnd(bool start) {
    following_ = start;
    if (start) return;
    if (const Ref<LineRenderer> line = Line()) line->SetPositionCount(count_);
}

void DrawLineByKeyboard::OnFrame() {
    if (!following_ || Input::TouchCount() < 1) return;
    const Ref<LineRenderer> line = Line();
    if (!line) return;
    const Vector2 finger = Input::GetTouch(0).position;
    line->SetPositionCount(count_ + 1);
    line->SetPosition(count_, {finger.x, finger.y, 0});
}

void TervCameraController::Describe(Type<TervCameraController>& type) {
    (void)type;
}

void TervCameraController::OnCreated() {
    last_ = Input::MousePosition();
}

void TervCameraController::OnFrame() {
    Transform& transform = GetTransform();
    const Vector2 scroll = Input::MouseScrollDelta();
    if (scroll != Vector2()) transform.SetPosition(transform.Position() + transform.Forward() * scroll.y);

    const Vector2 mouse = Input::MousePosition();
    const Vector2 delta = mouse - last_;
    last_ = mouse;
    if (SquaredLength(delta) > maximumJump * maximumJump) return;
    if (Input::GetMouseButton(0)) {
        Vector3 pan = transform.Rotation() * Vector3(delta.x, delta.y, 0);
        pan.y = 0;
        transform.SetPosition(transform.Position() - pan / 10.0f);
    } else if (Input::GetMouseButton(1)) {
        transform.SetEulerAngles(transform.EulerAngles() - Vector3(delta.y, -delta.x, 0) / 10.0f);
    }
}

void RemoteDebugServerFactory::Describe(Type<RemoteDebugServerFactory>& type) {
    type.Field("ServerPort", &RemoteDebugServerFactory::ServerPort)
        .Field("BroadcastPort", &RemoteDebugServerFactory::BroadcastPort);
}

void SyncSceneView::Describe(Type<SyncSceneView>& type) {
    type.Field("dis", &SyncSceneView::dis);
}

std::string DebugTool::FindSceneObjectPath(const SceneObject& go) {
    std::string path = go.Name();
    for (Transform* parent = go.GetTransform().Parent(); parent; parent = parent->Parent())
        path = fmt::format("{0}/{1}", parent->GetSceneObject().Name(), path);
    return path;
}

}  // namespace zorb
