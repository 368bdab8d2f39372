#pragma once

#include "engine/tween/Tweens.h"
#include "script/LuaFunction.h"

namespace zorb {

class CanvasGroup;
class RectTransform;

/// Starts tweens for the scripts and tells them, through script functions, as the tweens advance
/// (`updateFunc`, with the value) and when they end (`func`). Each call starts one tween and keeps no handle:
/// scripts stop tweens per object with `cancel`. Ease types are numbers of `Ease`.
namespace VeltraAgent {

void moveBezierLocal(SceneObject& object, const std::vector<Vector3>& points, float time,
                     const LuaFunction& func, const LuaFunction& updateFunc, int easeType);
void moveLocal(SceneObject& object, const Vector3& to, float time, const LuaFunction& func,
               const LuaFunction& updateFunc, int easeType);
void moveLocalX(SceneObject& object, float to, float time, const LuaFunction& func,
                const LuaFunction& updateFunc);
void moveLocalY(SceneObject& object, float to, float time, const LuaFunction& func,
                const LuaFunction& updateFunc);
void moveLocalZ(SceneObject& object, float to, float time, const LuaFunction& func,
                const LuaFunction& updateFunc);
void moveRectTransformPos(RectTransform& rect, const Vector3& to, float time, const LuaFunction& func,
                          const LuaFunction& updateFunc);
void moveRectTransformX(RectTransform& rect, float to, float time, const LuaFunction& func,
                        const LuaFunction& updateFunc);
void moveRectTransformY(RectTransform& rect, float to, float time, const LuaFunction& func,
                        const LuaFunction& updateFunc);
// These report colours as they go.
void moveX(RectTransform& rect, float to, float time, const LuaFunction& func, const LuaFunction& updateFunc);
void moveY(RectTransform& rect, float to, float time, const LuaFunction& func, const LuaFunction& updateFunc);
void moveZ(RectTransform& rect, float to, float time, const LuaFunction& func, const LuaFunction& updateFunc);
/// `loop` above 0 plays it that many times.
void scale(SceneObject& object, const Vector3& to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc, int easeType, int loop);
void rotateX(SceneObject& object, float to, float time, const LuaFunction& func,
             const LuaFunction& updateFunc);
/// `loop` 1 plays it forth and back without end.
void rotateY(SceneObject& object, float to, float time, const LuaFunction& func,
             const LuaFunction& updateFunc, int easeType, int loop);
void rotateZ(SceneObject& object, float to, float time, const LuaFunction& func,
             const LuaFunction& updateFunc);
void rotate(SceneObject& object, const Vector3& to, float time, const LuaFunction& func,
            const LuaFunction& updateFunc);
void rotate(RectTransform& rect, float to, float time, const LuaFunction& func,
            const LuaFunction& updateFunc);
void rotateLocal(SceneObject& object, const Vector3& to, float time, const LuaFunction& func,
                 const LuaFunction& updateFunc);
void value(SceneObject& object, float from, float to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc, int easeType);
void value(SceneObject& object, const Vector3& from, const Vector3& to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc, int easeType);
void value(SceneObject& object, const Color& from, const Color& to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc);
void alpha(SceneObject& object, float to, float time, const LuaFunction& func, const LuaFunction& updateFunc);
void alpha(RectTransform& rect, float to, float time, const LuaFunction& func, const LuaFunction& updateFunc);
void alphaCanvas(CanvasGroup& group, float to, float time, const LuaFunction& func,
                 const LuaFunction& updateFunc);
void colorText(RectTransform& rect, const Color& to, float time, const LuaFunction& func,
               const LuaFunction& updateFunc);
/// Paints the object's own graphic from `from` to `to`; `updateFunc` gets no value.
void color(SceneObject& object, const Color& from, const Color& to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc);
/// The same for every graphic on the object and below it that is active when it starts.
void colorAll(SceneObject& object, const Color& from, const Color& to, float time, const LuaFunction& func,
              const LuaFunction& updateFunc);
void colorLoop(RectTransform& rect, const Color& to, float time);
/// Stops the object's tweens without their completions.
void cancel(SceneObject& object);
/// Calls `func` with the completion's parameter, which is nil.
void delayedCall(float delay, const LuaFunction& func);
void delayedCall(SceneObject& object, float delay, const LuaFunction& func);

}  // namespace VeltraAgent
}  // namespace zorb
