---@meta Values

---@class Vector2
---@field x number
---@field y number
---@field magnitude any Computed at each read.
---@field normalized any Computed at each read.
---@field sqrMagnitude any Computed at each read.
---@field down Vector2 A constant: each read gives a new value.
---@field left Vector2 A constant: each read gives a new value.
---@field one Vector2 A constant: each read gives a new value.
---@field right Vector2 A constant: each read gives a new value.
---@field up Vector2 A constant: each read gives a new value.
---@field zero Vector2 A constant: each read gives a new value.
---@operator add: Vector2
---@operator div: Vector2
---@operator mul: Vector2
---@operator sub: Vector2
---@operator unm: Vector2
Vector2 = {}
--- Native.
function Vector2.Angle(...) end
---@param v any
---@param length any
function Vector2.ClampMagnitude(v, length) end
---@param v any
function Vector2.Clone(v) end
---@param p any
---@param q any
function Vector2.Distance(p, q) end
---@param p any
---@param q any
function Vector2.Dot(p, q) end
---@param v any
function Vector2.Get(v) end
---@param p any
---@param q any
---@param t any
function Vector2.Lerp(p, q, t) end
---@param p any
---@param q any
---@param t any
function Vector2.LerpUnclamped(p, q, t) end
---@param v any
function Vector2.Magnitude(v) end
---@param p any
---@param q any
function Vector2.Max(p, q) end
---@param p any
---@param q any
function Vector2.Min(p, q) end
---@param p any
---@param q any
---@param step any
function Vector2.MoveTowards(p, q, step) end
---@param x any
---@param y any
function Vector2.New(x, y) end
---@param v any
function Vector2.Normalize(v) end
---@param v any
function Vector2.Perpendicular(v) end
---@param v any
---@param direction any
function Vector2.Project(v, direction) end
---@param v any
---@param normal any
function Vector2.Reflect(v, normal) end
---@param p any
---@param q any
function Vector2.Scale(p, q) end
---@param v any
---@param x any
---@param y any
function Vector2.Set(v, x, y) end
--- Degrees; positive when the turn is counter-clockwise.
---@param from any
---@param to any
function Vector2.SignedAngle(from, to) end
---@param p any
---@param q any
function Vector2.SqrDistance(p, q) end
---@param v any
function Vector2.SqrMagnitude(v) end

---@class Vector3
---@field x number
---@field y number
---@field z number
---@field magnitude any Computed at each read.
---@field normalized any Computed at each read.
---@field sqrMagnitude any Computed at each read.
---@field back Vector3 A constant: each read gives a new value.
---@field down Vector3 A constant: each read gives a new value.
---@field forward Vector3 A constant: each read gives a new value.
---@field left Vector3 A constant: each read gives a new value.
---@field one Vector3 A constant: each read gives a new value.
---@field right Vector3 A constant: each read gives a new value.
---@field up Vector3 A constant: each read gives a new value.
---@field zero Vector3 A constant: each read gives a new value.
---@operator add: Vector3
---@operator div: Vector3
---@operator mul: Vector3
---@operator sub: Vector3
---@operator unm: Vector3
Vector3 = {}
--- Native.
function Vector3.Angle(...) end
---@param v any
---@param length any
function Vector3.ClampMagnitude(v, length) end
---@param v any
function Vector3.Clone(v) end
---@param p any
---@param q any
function Vector3.Cross(p, q) end
---@param p any
---@param q any
function Vector3.Distance(p, q) end
---@param p any
---@param q any
function Vector3.Dot(p, q) end
---@param v any
function Vector3.Get(v) end
---@param p any
---@param q any
---@param t any
function Vector3.Lerp(p, q, t) end
---@param p any
---@param q any
---@param t any
function Vector3.LerpUnclamped(p, q, t) end
---@param v any
function Vector3.Magnitude(v) end
---@param p any
---@param q any
function Vector3.Max(p, q) end
---@param p any
---@param q any
function Vector3.Min(p, q) end
---@param p any
---@param q any
---@param step any
function Vector3.MoveTowards(p, q, step) end
---@param x any
---@param y any
---@param z any
function Vector3.New(x, y, z) end
---@param v any
function Vector3.Normalize(v) end
---@param v any
---@param direction any
function Vector3.Project(v, direction) end
---@param v any
---@param normal any
function Vector3.ProjectOnPlane(v, normal) end
---@param v any
---@param normal any
function Vector3.Reflect(v, normal) end
---@param p any
---@param q any
function Vector3.Scale(p, q) end
---@param v any
---@param x any
---@param y any
---@param z any
function Vector3.Set(v, x, y, z) end
--- Native.
function Vector3.SignedAngle(...) end
--- Native.
function Vector3.SmoothDamp(...) end
---@param p any
---@param q any
function Vector3.SqrDistance(p, q) end
---@param v any
function Vector3.SqrMagnitude(v) end

---@class Vector4
---@field x number
---@field y number
---@field z number
---@field w number
---@field magnitude any Computed at each read.
---@field normalized any Computed at each read.
---@field sqrMagnitude any Computed at each read.
---@field one Vector4 A constant: each read gives a new value.
---@field zero Vector4 A constant: each read gives a new value.
---@operator add: Vector4
---@operator div: Vector4
---@operator mul: Vector4
---@operator sub: Vector4
---@operator unm: Vector4
Vector4 = {}
---@param v any
---@param length any
function Vector4.ClampMagnitude(v, length) end
---@param v any
function Vector4.Clone(v) end
---@param p any
---@param q any
function Vector4.Distance(p, q) end
---@param p any
---@param q any
function Vector4.Dot(p, q) end
---@param v any
function Vector4.Get(v) end
---@param p any
---@param q any
---@param t any
function Vector4.Lerp(p, q, t) end
---@param p any
---@param q any
---@param t any
function Vector4.LerpUnclamped(p, q, t) end
---@param v any
function Vector4.Magnitude(v) end
---@param p any
---@param q any
function Vector4.Max(p, q) end
---@param p any
---@param q any
function Vector4.Min(p, q) end
---@param p any
---@param q any
---@param step any
function Vector4.MoveTowards(p, q, step) end
---@param x any
---@param y any
---@param z any
---@param w any
function Vector4.New(x, y, z, w) end
---@param v any
function Vector4.Normalize(v) end
---@param v any
---@param direction any
function Vector4.Project(v, direction) end
---@param v any
---@param normal any
function Vector4.Reflect(v, normal) end
---@param p any
---@param q any
function Vector4.Scale(p, q) end
---@param v any
---@param x any
---@param y any
---@param z any
---@param w any
function Vector4.Set(v, x, y, z, w) end
---@param p any
---@param q any
function Vector4.SqrDistance(p, q) end
---@param v any
function Vector4.SqrMagnitude(v) end

---@class Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field eulerAngles any Computed at each read.
---@field normalized any Computed at each read.
---@field identity Quaternion A constant: each read gives a new value.
---@operator mul: Quaternion
Quaternion = {}
--- Native.
function Quaternion.Angle(...) end
--- Native.
function Quaternion.AngleAxis(...) end
---@param q any
function Quaternion.Clone(q) end
---@param p any
---@param q any
function Quaternion.Dot(p, q) end
--- Degrees, as three numbers or a vector.
---@param x any
---@param y any
---@param z any
function Quaternion.Euler(x, y, z) end
--- Native.
function Quaternion.FromToRotation(...) end
---@param v any
function Quaternion.Get(v) end
---@param q any
function Quaternion.Inverse(q) end
--- Native.
function Quaternion.Lerp(...) end
--- Native.
function Quaternion.LookRotation(...) end
---@param x any
---@param y any
---@param z any
---@param w any
function Quaternion.New(x, y, z, w) end
---@param q any
function Quaternion.Normalize(q) end
--- Native.
function Quaternion.RotateTowards(...) end
---@param v any
---@param x any
---@param y any
---@param z any
---@param w any
function Quaternion.Set(v, x, y, z, w) end
--- Native.
function Quaternion.Slerp(...) end

---@class Color
---@field r number
---@field g number
---@field b number
---@field a number
---@field grayscale any Computed at each read.
---@field magnitude any Computed at each read.
---@field normalized any Computed at each read.
---@field sqrMagnitude any Computed at each read.
---@field black Color A constant: each read gives a new value.
---@field blue Color A constant: each read gives a new value.
---@field clear Color A constant: each read gives a new value.
---@field cyan Color A constant: each read gives a new value.
---@field gray Color A constant: each read gives a new value.
---@field green Color A constant: each read gives a new value.
---@field magenta Color A constant: each read gives a new value.
---@field red Color A constant: each read gives a new value.
---@field white Color A constant: each read gives a new value.
---@field yellow Color A constant: each read gives a new value.
---@operator add: Color
---@operator div: Color
---@operator mul: Color
---@operator sub: Color
---@operator unm: Color
Color = {}
---@param v any
---@param length any
function Color.ClampMagnitude(v, length) end
---@param v any
function Color.Clone(v) end
---@param p any
---@param q any
function Color.Distance(p, q) end
---@param p any
---@param q any
function Color.Dot(p, q) end
---@param v any
function Color.Get(v) end
--- Hue, saturation and value run from 0 to 1.
---@param hue any
---@param saturation any
---@param value any
function Color.HSVToRGB(hue, saturation, value) end
---@param p any
---@param q any
---@param t any
function Color.Lerp(p, q, t) end
---@param p any
---@param q any
---@param t any
function Color.LerpUnclamped(p, q, t) end
---@param v any
function Color.Magnitude(v) end
---@param p any
---@param q any
function Color.Max(p, q) end
---@param p any
---@param q any
function Color.Min(p, q) end
---@param p any
---@param q any
---@param step any
function Color.MoveTowards(p, q, step) end
--- Opaque unless told otherwise.
---@param r any
---@param g any
---@param b any
---@param a any
function Color.New(r, g, b, a) end
---@param v any
function Color.Normalize(v) end
---@param v any
---@param direction any
function Color.Project(v, direction) end
---@param v any
---@param normal any
function Color.Reflect(v, normal) end
---@param p any
---@param q any
function Color.Scale(p, q) end
---@param color any
---@param r any
---@param g any
---@param b any
---@param a any
function Color.Set(color, r, g, b, a) end
---@param p any
---@param q any
function Color.SqrDistance(p, q) end
---@param v any
function Color.SqrMagnitude(v) end

---@class Ray
---@field origin number
---@field direction number
Ray = {}
---@param ray any
---@param distance any
function Ray.GetPoint(ray, distance) end
---@param origin any
---@param direction any
function Ray.New(origin, direction) end

--- An axis-aligned box: `center`, and `extents`, which is half its size.
---@class Bounds
---@field center number
---@field size number
---@field max any Computed at each read.
---@field min any Computed at each read.
---@field size any Computed at each read.
Bounds = {}
---@param box any
---@param point any
function Bounds.ClosestPoint(box, point) end
---@param box any
---@param point any
function Bounds.Contains(box, point) end
--- Grows to hold a point or another box.
---@param box any
---@param other any
function Bounds.Encapsulate(box, other) end
---@param box any
---@param amount any
function Bounds.Expand(box, amount) end
---@param box any
---@param other any
function Bounds.Intersects(box, other) end
---@param center any
---@param size any
function Bounds.New(center, size) end
---@param box any
---@param min any
---@param max any
function Bounds.SetMinMax(box, min, max) end

--- A set of layers, one bit each in `value`. The host takes a plain number for one as well.
---@class LayerMask
---@field value number
LayerMask = {}
---@param mask any
---@param layer any
function LayerMask.Contains(mask, layer) end
--- The bits of the layers with these names, as a number. A name that is no layer's adds nothing.
function LayerMask.GetMask(...) end
--- Native.
function LayerMask.LayerToName(...) end
--- Native.
function LayerMask.NameToLayer(...) end
---@param value any
function LayerMask.New(value) end

--- The events of the engine's frame: Frame.onUpdate:Add(handler, self?), and likewise onLateUpdate and
--- onFixedUpdate. A handler gets the frame's time step, scaled and (but for the fixed one) unscaled.
---@class Frame
---@field onFixedUpdate table An event: onFixedUpdate:Add(handler, self?) and :Remove(handler, self?).
---@field onLateUpdate table An event: onLateUpdate:Add(handler, self?) and :Remove(handler, self?).
---@field onUpdate table An event: onUpdate:Add(handler, self?) and :Remove(handler, self?).
Frame = {}
function Frame.FixedUpdate(...) end
function Frame.LateUpdate(...) end
--- The looper calls these three.
function Frame.Update(...) end

--- Functions that wait across frames:
---
---     local task = Tasks.Start(function(name)
---         Tasks.WaitSeconds(1)
---         Tasks.WaitFor(Engine.SceneManagement.SceneManager.LoadSceneAsync(name))
---     end, "Forest")
---@class Tasks
Tasks = {}
---@param task any
function Tasks.IsRunning(task) end
--- Runs the function up to its first wait. A failure is logged and ends the task.
---@param work any
function Tasks.Start(work, ...) end
--- A task that stops itself runs on to its next wait.
---@param task any
function Tasks.Stop(task) end
function Tasks.WaitEndOfFrame() end
function Tasks.WaitFixedStep() end
--- Waits for anything with an `isDone`, and gives it back.
---@param operation any
function Tasks.WaitFor(operation) end
---@param count any
function Tasks.WaitFrames(count) end
---@param seconds any
function Tasks.WaitRealSeconds(seconds) end
---@param seconds any
function Tasks.WaitSeconds(seconds) end
--- Asks now, and then once a frame.
---@param condition any
function Tasks.WaitUntil(condition) end

---@class Int64
Int64 = {}
--- Native.
function Int64.New(...) end
--- Native.
function Int64.ToString(...) end
