/*
 * Holds small helper components for trying things out, which share no state with one another. Two
 * of them feed touch positions to a line renderer on their own object, one rebuilds a mesh of the
 * object's normals each frame, and one moves its object by mouse. The line helpers look the
 * renderer up at each use and do nothing without it. A path builder for scene objects stands apart
 * from the components.
 */
#include "tools/helpers/TestHelpers.h"

#include "engine/base/Log.h"
#include "engine/base/Type.h"
#include "engine/device/Input.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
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

// Only stores the values. OnStarted is what hands them to the line renderer, so a call after that
// leaves the visible line as it is.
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

// Adds one point for each frame in which the first finger moves, and empties the line when that
// finger lifts. Further fingers are ignored.
void DrawLine::OnFrame() {
    if (Input::TouchCount() < 1) return;
    const Ref<LineRenderer> line = GetSceneObject().GetComponent<LineRenderer>();
    if (!line) return;
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Moved) {
        // The old count is the index of the new point: with 4 points the line grows to 5 and point
        // 4 is set.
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

// `index` is a count, not a position: 3 gives the line three points and sets point 2. Points
// therefore go in by calls with 1, 2, 3 and so on, and a smaller number shortens the line.
void DrawLineByKeyboard::SetPoint(int index, float x, float y, float z) {
    if (index < 0) throw Error(ErrorKind::OutOfRange, "a line has no point {}", index);
    const Ref<LineRenderer> line = Line();
    if (line) {
        line->SetPositionCount(index);
        if (index > 0) line->SetPosition(index - 1, {x, y, z});
    }
    // Only a count that the line took is followed from, so that the finger's point always fits.
    count_ = index;
}

// Stopping drops the finger's extra point by going back to `count_`, the number of points last set
// through SetPoint.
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
    // The finger's point sits just after the set ones and is overwritten each frame, not added to:
    // with `count_` at 3 the line stays at 4 points and point 3 moves. `count_` itself is left
    // alone so that SetStartOrEnd can cut the point off again.
    line->SetPositionCount(count_ + 1);
    line->SetPosition(count_, {finger.x, finger.y, 0});
}

void ShowNormals::Describe(Type<ShowNormals>& type) {
    type.Field("length", &ShowNormals::length).Field("bias", &ShowNormals::bias);
}

std::vector<std::pair<Vector3, Vector3>> ShowNormals::Lines() {
    Ref<Mesh> mesh;
    // A mesh filter wins even when its mesh is null; the skinned renderer is asked only when there
    // is no filter at all.
    if (const Ref<MeshFilter> filter = GetSceneObject().GetComponent<MeshFilter>()) {
        mesh = filter->sharedMesh;
    } else if (const Ref<SkinnedMeshRenderer> skinned =
                   GetSceneObject().GetComponent<SkinnedMeshRenderer>()) {
        mesh = skinned->sharedMesh;
    }
    if (!mesh) return {};
    const std::vector<Vector3>& vertices = mesh->Vertices();
    const std::vector<Vector3>& normals = mesh->Normals();
    const Transform& transform = GetTransform();
    const Vector3 offset = transform.Position() + bias;
    std::vector<std::pair<Vector3, Vector3>> lines;
    lines.reserve(std::min(vertices.size(), normals.size()));
    // Stops at the shorter of the two lists, so a mesh without normals gives no lines. Vertex (1,
    // 2, 0) at scale 2 and position (10, 0, 0), without bias, starts at (12, 4, 0); normal (0, 1,
    // 0) with length 1 ends it at (12, 5, 0).
    for (size_t i = 0; i < vertices.size() && i < normals.size(); ++i) {
        const Vector3 start = vertices[i] * transform.LocalScale() + offset;
        lines.emplace_back(start, start + normals[i] * length);
    }
    return lines;
}

void ShowNormals::OnFrame() {
    const auto lines = Lines();
    if (lines.empty()) return;
    if (!lines_) lines_ = New<Mesh>();
    if (!material_) {
        material_ = New<Material>(Shader::Get("Unlit/Color"));
        material_->SetMainColor(Color(1, 0, 0, 1));
    }
    // Each line is two crossed thin quads, drawn from both sides, so that it shows from any direction.
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Each line takes two quads of 4 corners, so 8 vertices, and each quad takes 4 triangles, two
    // per side, so 24 indices.
    vertices.reserve(lines.size() * 8);
    triangles.reserve(lines.size() * 24);
    for (const auto& [start, end] : lines) {
        const Vector3 along = end - start;
        // A line without length has no direction, and normalizing it would divide by zero.
        if (glm::dot(along, along) <= 0) continue;
        const Vector3 direction = glm::normalize(along);
        // The cross product below needs a helper that is not nearly parallel to the line. A line
        // along (0, 1, 0) takes the x axis and gets a `side` of (0, 0, -0.015), half the line
        // width.
        const Vector3 helper = std::abs(direction.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        const Vector3 side = glm::normalize(glm::cross(direction, helper)) * (lineWidth / 2);
        const Vector3 up = glm::cross(direction, side);
        for (const Vector3& across : {side, up}) {
            const int first = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(), {start - across, start + across, end + across, end - across});
            // The first six corners make the quad's two triangles; the last six repeat them in
            // reverse winding for the back. `first` shifts them to this quad's place in the joint
            // mesh.
            for (const int corner : {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2}) triangles.push_back(first + corner);
        }
    }
    lines_->Clear();
    lines_->SetVertices(vertices);
    lines_->SetTriangles(triangles);
    // The vertices are already in world space, hence the identity matrix; the object's own would
    // move them twice.
    Graphics::DrawMesh(*lines_, Matrix4(1), *material_, GetSceneObject().Layer());
}

// The mesh and material were created by OnFrame and belong to this component. Both are still null
// if nothing was ever drawn.
void ShowNormals::OnDestroyed() {
    if (lines_) EngineObject::Destroy(lines_);
    if (material_) EngineObject::Destroy(material_);
}

void TervCameraController::Describe(Type<TervCameraController>& type) {
    (void)type;
}

// Starts from the present mouse position, so that the first frame does not measure a move from a
// default one.
void TervCameraController::OnCreated() {
    last_ = Input::MousePosition();
}

void TervCameraController::OnFrame() {
    Transform& transform = GetTransform();
    const Vector2 scroll = Input::MouseScrollDelta();
    if (scroll != Vector2()) transform.SetPosition(transform.Position() + transform.Forward() * scroll.y);

    const Vector2 mouse = Input::MousePosition();
    const Vector2 delta = mouse - last_;
    // Stored before the jump test, so that after an ignored jump the next frame measures from the
    // new place and dragging goes on.
    last_ = mouse;
    // Compares squares to spare the root: a move of (30, 30) gives 1800, above 1600, and is
    // ignored, while (30, 20) gives 1300 and passes.
    if (SquaredLength(delta) > maximumJump * maximumJump) return;
    if (Input::GetMouseButton(0)) {
        // Turns the mouse move into the camera's axes, then drops y so that panning keeps the
        // height. Ten pixels make one unit, and the minus sign moves the camera against the drag.
        // With both buttons held, panning wins.
        Vector3 pan = transform.Rotation() * Vector3(delta.x, delta.y, 0);
        pan.y = 0;
        transform.SetPosition(transform.Position() - pan / 10.0f);
    } else if (Input::GetMouseButton(1)) {
        // A move of (20, 10) lowers the x angle by 1 and raises the y angle by 2.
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

// Climbs from the object to the root and puts each parent's name in front: "Sword" under "Hand"
// under "Hero" gives "Hero/Hand/Sword". An object without a parent gives its bare name.
std::string DebugTool::FindSceneObjectPath(const SceneObject& go) {
    std::string path = go.Name();
    for (Transform* parent = go.GetTransform().Parent(); parent; parent = parent->Parent())
        path = fmt::format("{0}/{1}", parent->GetSceneObject().Name(), path);
    return path;
}

}  // namespace zorb
