#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zorb {

class LineRenderer;
class Material;
class Mesh;
class SceneObject;

/// A probe of replaced native code, handed to the scripts from the built-in resource "TestVORKELHotCode".
class TestHotCode : public Component {
public:
    static void Describe(Type<TestHotCode>& type);

    void OnStarted() override;
    void Test();
};

/// A line drawn with a finger, in screen pixels, on the object's line renderer.
class DrawLine : public Component {
public:
    float mWidth = 0.1f;
    Color mColor = Color::blue;

    static void Describe(Type<DrawLine>& type);

    /// Before the component starts.
    void InitData(float width, float r, float g, float b, float a);

    void OnStarted() override;
    void OnFrame() override;
};

/// A line whose points the scripts set, which can follow the finger for its last point.
class DrawLineByKeyboard : public Component {
public:
    static void Describe(Type<DrawLineByKeyboard>& type);

    void SetData(float width, float r, float g, float b, float a);
    /// The line gets `index` points and the last of them is set; 0 empties it.
    void SetPoint(int index, float x, float y, float z);
    /// True follows the finger; false stops and cuts the line back to the points set.
    void SetStartOrEnd(bool start);

    void OnStarted() override;
    void OnFrame() override;

private:
    Ref<LineRenderer> Line();

    int count_ = 0;
    bool following_ = false;
};

/// Draws the normals of the object's mesh (its filter's, else its skinned renderer's) as red lines, every
/// frame, for the cameras of that frame. A line starts at the vertex scaled by the object's local scale and
/// moved by its position and `bias`, in world units; the rotation is left out. It runs `length` units along
/// the vertex's normal.
class ShowNormals : public Component {
public:
    static constexpr float lineWidth = 0.03f;  ///< World units.

    static void Describe(Type<ShowNormals>& type);

    float length = 1;
    Vector3 bias{0};

    /// This frame's lines, start and end; none without a mesh or its normals.
    std::vector<std::pair<Vector3, Vector3>> Lines();

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Ref<Mesh> lines_;  ///< Owned: rebuilt each frame.
    Ref<Material> material_;
};

/// A free camera for scene work: the wheel moves along the view, the left button pans, the right turns.
class TervCameraController : public Component {
public:
    static constexpr float maximumJump = 40;  ///< Pixels; a longer mouse move in one frame is ignored.

    static void Describe(Type<TervCameraController>& type);

    void OnCreated() override;
    void OnFrame() override;

private:
    Vector2 last_;
};

/// Starts a remote scene-inspection server when the build carries one. None is built in, so it does nothing.
class RemoteDebugServerFactory : public Component {
public:
    int ServerPort = 12000;
    int BroadcastPort = 12000;

    static void Describe(Type<RemoteDebugServerFactory>& type);
};

/// Serves scene authoring only; does nothing in the client.
class SyncSceneView : public Component {
public:
    float dis = 11;
    static void Describe(Type<SyncSceneView>& type);
};

/// Serves scene authoring only; does nothing in the client.
class ParticleUpdateHelper : public Component {
public:
    static void Describe(Type<ParticleUpdateHelper>& type) { (void)type; }
};

namespace DebugTool {

/// The names of the object and its parents, root first, joined by "/".
std::string FindSceneObjectPath(const SceneObject& go);

}  // namespace DebugTool
}  // namespace zorb
