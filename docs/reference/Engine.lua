---@meta Engine

---@class Engine
Engine = {}

---@class Engine.Component: Engine.EngineObject
---@field enabled boolean
---@field isActiveAndEnabled boolean Read-only.
---@field sceneObject Engine.SceneObject Read-only.
---@field transform Engine.Transform Read-only.
---@field tag string
Engine.Component = {}
function Engine.Component:StopAllTasks() end
---@param type table|string
---@return Engine.Component
function Engine.Component:GetComponent(type) end
---@param type table|string
---@return Engine.Component[]
function Engine.Component:GetComponents(type) end
---@param type table|string
---@param inactive? boolean
---@return Engine.Component
function Engine.Component:GetComponentInChildren(type, inactive) end
---@param type table|string
---@param inactive? boolean
---@return Engine.Component[]
function Engine.Component:GetComponentsInChildren(type, inactive) end
---@param type table|string
---@param inactive? boolean
---@return Engine.Component
function Engine.Component:GetComponentInParent(type, inactive) end
---@param method string
---@param value? any
---@return boolean
function Engine.Component:SendMessage(method, value) end
---@param method string
---@param value? any
---@return boolean
function Engine.Component:BroadcastMessage(method, value) end
---@param tag string
---@return boolean
function Engine.Component:CompareTag(tag) end

---@class Engine.Transform: Engine.Component
---@field position Vector3
---@field localPosition Vector3
---@field rotation Quaternion
---@field localRotation Quaternion
---@field eulerAngles Vector3
---@field localEulerAngles Vector3
---@field localScale Vector3
---@field lossyScale Vector3 Read-only.
---@field right Vector3 Read-only.
---@field up Vector3 Read-only.
---@field forward Vector3
---@field localToWorldMatrix any Read-only.
---@field worldToLocalMatrix any Read-only.
---@field parent Engine.Transform
---@field root Engine.Transform Read-only.
---@field childCount integer Read-only.
Engine.Transform = {}
---@param parent Engine.Transform
---@param worldPositionStays? boolean
function Engine.Transform:SetParent(parent, worldPositionStays) end
---@param position Vector3
---@param rotation Quaternion
function Engine.Transform:SetPositionAndRotation(position, rotation) end
---@param offset Vector3
---@param space? Engine.Space
---@overload fun(x: number, y: number, z: number, space?: Engine.Space)
function Engine.Transform:Translate(offset, space) end
---@param eulerDegrees Vector3
---@param space? Engine.Space
---@overload fun(x: number, y: number, z: number, space?: Engine.Space)
function Engine.Transform:Rotate(eulerDegrees, space) end
---@param point Vector3
---@param axis Vector3
---@param degrees number
function Engine.Transform:RotateAround(point, axis, degrees) end
---@param point Vector3
---@param up? Vector3
---@overload fun(target: Engine.Transform, up?: Vector3)
function Engine.Transform:LookAt(point, up) end
---@param point Vector3
---@return Vector3
function Engine.Transform:TransformPoint(point) end
---@param vector Vector3
---@return Vector3
function Engine.Transform:TransformVector(vector) end
---@param direction Vector3
---@return Vector3
function Engine.Transform:TransformDirection(direction) end
---@param point Vector3
---@return Vector3
function Engine.Transform:InverseTransformPoint(point) end
---@param vector Vector3
---@return Vector3
function Engine.Transform:InverseTransformVector(vector) end
---@param direction Vector3
---@return Vector3
function Engine.Transform:InverseTransformDirection(direction) end
---@param index integer
---@return Engine.Transform
function Engine.Transform:GetChild(index) end
---@param path string
---@return Engine.Transform
function Engine.Transform:Find(path) end
---@param ancestor Engine.Transform
---@return boolean
function Engine.Transform:IsChildOf(ancestor) end
function Engine.Transform:DetachChildren() end
---@return integer
function Engine.Transform:GetSiblingIndex() end
---@param index integer
function Engine.Transform:SetSiblingIndex(index) end
function Engine.Transform:SetAsFirstSibling() end
function Engine.Transform:SetAsLastSibling() end

---@class Engine.Space
---@field World Engine.Space A constant.
---@field Self Engine.Space A constant.
Engine.Space = {}
---@param number integer
---@return any
function Engine.Space.FromInt(number) end

---@class Engine.Material: Engine.EngineObject
---@field shader Engine.Shader
---@field color Color
---@field mainTexture Engine.Texture
---@field renderQueue integer
---@field passCount integer Read-only.
---@field shaderKeywords string[] Read-only.
Engine.Material = {}
---@param shader Engine.Shader
---@return Engine.Material
---@overload fun(): Engine.Material
function Engine.Material.New(shader) end
---@param name string
---@return boolean
function Engine.Material:HasProperty(name) end
---@param name string
---@return number
function Engine.Material:GetFloat(name) end
---@param name string
---@param value number
function Engine.Material:SetFloat(name, value) end
---@param name string
---@return integer
function Engine.Material:GetInt(name) end
---@param name string
---@param value integer
function Engine.Material:SetInt(name, value) end
---@param name string
---@return Color
function Engine.Material:GetColor(name) end
---@param name string
---@param value Color
function Engine.Material:SetColor(name, value) end
---@param name string
---@return Vector4
function Engine.Material:GetVector(name) end
---@param name string
---@param value Vector4
function Engine.Material:SetVector(name, value) end
---@param name string
---@return Engine.Texture
function Engine.Material:GetTexture(name) end
---@param name string
---@param value Engine.Texture
function Engine.Material:SetTexture(name, value) end
---@param name string
---@return Vector2
function Engine.Material:GetTextureScale(name) end
---@param name string
---@param value Vector2
function Engine.Material:SetTextureScale(name, value) end
---@param name string
---@return Vector2
function Engine.Material:GetTextureOffset(name) end
---@param name string
---@param value Vector2
function Engine.Material:SetTextureOffset(name, value) end
---@param name string
---@return boolean
function Engine.Material:IsKeywordEnabled(name) end
---@param name string
function Engine.Material:EnableKeyword(name) end
---@param name string
function Engine.Material:DisableKeyword(name) end
---@param tag string
---@return string
function Engine.Material:GetTag(tag) end
---@param name string
---@return integer
function Engine.Material:FindPass(name) end
---@param pass string
---@return boolean
function Engine.Material:GetShaderPassEnabled(pass) end
---@param pass string
---@param on boolean
function Engine.Material:SetShaderPassEnabled(pass, on) end
---@param other Engine.Material
function Engine.Material:CopyPropertiesFromMaterial(other) end

---@class Engine.Light: Engine.Component
---@field type Engine.LightType
---@field color Color
---@field intensity number
---@field range number
---@field spotAngle number
---@field cullingMask LayerMask
Engine.Light = {}

---@class Engine.LightType
---@field Directional Engine.LightType A constant.
---@field Point Engine.LightType A constant.
---@field Spot Engine.LightType A constant.
Engine.LightType = {}
---@param number integer
---@return any
function Engine.LightType.FromInt(number) end

---@class Engine.Camera: Engine.Component
---@field main Engine.Camera Read-only.
---@field current Engine.Camera Read-only.
---@field allCameras Engine.Camera[] Read-only.
---@field allCamerasCount integer Read-only.
---@field clearFlags Engine.CameraClearFlags
---@field backgroundColor Color
---@field cullingMask LayerMask
---@field depth number
---@field orthographic boolean
---@field orthographicSize number
---@field fieldOfView number
---@field nearClipPlane number
---@field farClipPlane number
---@field rect Engine.Rect
---@field pixelRect Engine.Rect
---@field pixelWidth integer Read-only.
---@field pixelHeight integer Read-only.
---@field targetTexture Engine.RenderTexture
---@field depthTextureMode Engine.DepthTextureMode
---@field allowHDR boolean
---@field aspect number
---@field onPreCull fun(a: Engine.Camera) An event: add and remove handlers with + and -.
---@field onPreRender fun(a: Engine.Camera) An event: add and remove handlers with + and -.
---@field onPostRender fun(a: Engine.Camera) An event: add and remove handlers with + and -.
Engine.Camera = {}
function Engine.Camera:ResetAspect() end
function Engine.Camera:ResetProjectionMatrix() end
function Engine.Camera:ResetWorldToCameraMatrix() end
---@param point Vector3
---@return Vector3
function Engine.Camera:WorldToScreenPoint(point) end
---@param point Vector3
---@return Vector3
function Engine.Camera:ScreenToWorldPoint(point) end
---@param point Vector3
---@return Vector3
function Engine.Camera:WorldToViewportPoint(point) end
---@param point Vector3
---@return Vector3
function Engine.Camera:ViewportToWorldPoint(point) end
---@param point Vector3
---@return Vector3
function Engine.Camera:ScreenToViewportPoint(point) end
---@param point Vector3
---@return Vector3
function Engine.Camera:ViewportToScreenPoint(point) end
---@param point Vector3
---@return Ray
function Engine.Camera:ScreenPointToRay(point) end
---@param point Vector3
---@return Ray
function Engine.Camera:ViewportPointToRay(point) end
function Engine.Camera:Render() end
---@param shader Engine.Shader
---@param tag? string
function Engine.Camera:RenderWithShader(shader, tag) end
---@param shader Engine.Shader
---@param tag? string
function Engine.Camera:SetReplacementShader(shader, tag) end
function Engine.Camera:ResetReplacementShader() end
---@param color Engine.RenderTexture
---@param depthBuffer? Engine.RenderTexture
function Engine.Camera:SetTargetBuffers(color, depthBuffer) end
---@param cube Engine.RenderTexture
function Engine.Camera:RenderToCubemap(cube) end
---@param other Engine.Camera
function Engine.Camera:CopyFrom(other) end
---@overload fun(callback: fun(a: Engine.Camera), self?: table): CameraCallback
function Engine.Camera.CameraCallback(...) end

---@class Engine.CameraClearFlags
---@field Skybox Engine.CameraClearFlags A constant.
---@field SolidColor Engine.CameraClearFlags A constant.
---@field Depth Engine.CameraClearFlags A constant.
---@field Nothing Engine.CameraClearFlags A constant.
Engine.CameraClearFlags = {}
---@param number integer
---@return any
function Engine.CameraClearFlags.FromInt(number) end

---@class Engine.DepthTextureMode
---@field None Engine.DepthTextureMode A constant.
---@field Depth Engine.DepthTextureMode A constant.
Engine.DepthTextureMode = {}
---@param number integer
---@return any
function Engine.DepthTextureMode.FromInt(number) end

---@class Engine.Behaviour: Engine.EngineObject
Engine.Behaviour = {}

---@class Engine.ScriptBehaviour: Engine.EngineObject
Engine.ScriptBehaviour = {}

---@class Engine.SceneObject: Engine.EngineObject
---@field layer integer
---@field activeSelf boolean Read-only.
---@field activeInHierarchy boolean Read-only.
---@field scene Engine.SceneManagement.Scene Read-only.
---@field sceneObject Engine.SceneObject Read-only.
---@field transform Engine.Transform Read-only.
---@field tag string
Engine.SceneObject = {}
---@return Engine.SceneObject
---@overload fun(name: string, ...: table|string): Engine.SceneObject
function Engine.SceneObject.New() end
---@param path string
---@return Engine.SceneObject
function Engine.SceneObject.Find(path) end
---@param tag string
---@return Engine.SceneObject
function Engine.SceneObject.FindWithTag(tag) end
---@param tag string
---@return Engine.SceneObject[]
function Engine.SceneObject.FindAllWithTag(tag) end
---@param type table|string
---@return Engine.Component
function Engine.SceneObject:AddComponent(type) end
---@param active boolean
function Engine.SceneObject:SetActive(active) end
---@param type table|string
---@return Engine.Component
function Engine.SceneObject:GetComponent(type) end
---@param type table|string
---@return Engine.Component[]
function Engine.SceneObject:GetComponents(type) end
---@param type table|string
---@param inactive? boolean
---@return Engine.Component
function Engine.SceneObject:GetComponentInChildren(type, inactive) end
---@param type table|string
---@param inactive? boolean
---@return Engine.Component[]
function Engine.SceneObject:GetComponentsInChildren(type, inactive) end
---@param type table|string
---@param inactive? boolean
---@return Engine.Component
function Engine.SceneObject:GetComponentInParent(type, inactive) end
---@param method string
---@param value? any
---@return boolean
function Engine.SceneObject:SendMessage(method, value) end
---@param method string
---@param value? any
---@return boolean
function Engine.SceneObject:BroadcastMessage(method, value) end
---@param tag string
---@return boolean
function Engine.SceneObject:CompareTag(tag) end

---@class Engine.EngineObject
---@field name string
Engine.EngineObject = {}
---@param delay? number
function Engine.EngineObject:Destroy(delay) end
function Engine.EngineObject:DestroyImmediate() end
---@param parent? Engine.Transform
---@param worldPositionStays? boolean
---@return Engine.EngineObject
---@overload fun(position: Vector3, rotation: Quaternion, parent?: Engine.Transform): Engine.EngineObject
function Engine.EngineObject:Instantiate(parent, worldPositionStays) end
function Engine.EngineObject:DontDestroyOnLoad() end
---@param type table|string
---@return Engine.EngineObject
function Engine.EngineObject.FindObjectOfType(type) end
---@param type table|string
---@return Engine.EngineObject[]
function Engine.EngineObject.FindObjectsOfType(type) end
---@return integer
function Engine.EngineObject:GetInstanceID() end
---@return table|string
function Engine.EngineObject:GetType() end
---@param other Object
---@return boolean
function Engine.EngineObject:Equals(other) end

---@class Engine.TrackedReference
Engine.TrackedReference = {}
---@param other Object
---@return boolean
function Engine.TrackedReference:Equals(other) end
---@return integer
function Engine.TrackedReference:GetHashCode() end

---@class Engine.Application
---@field streamingAssetsPath string Read-only.
---@field persistentDataPath string Read-only.
---@field platform Engine.Platform Read-only.
---@field isMobilePlatform boolean Read-only.
---@field isEditor any A constant.
---@field identifier string Read-only.
---@field productName string Read-only.
---@field version string Read-only.
---@field targetFrameRate integer
---@field isPlaying boolean Read-only.
---@field isPaused boolean Read-only.
---@field isFocused boolean Read-only.
---@field quitting fun() An event: add and remove handlers with + and -.
---@field lowMemory fun() An event: add and remove handlers with + and -.
---@field logMessageReceived fun(a: string, b: string, c: Engine.LogType) An event: add and remove handlers with + and -.
Engine.Application = {}
---@param exitCode? integer
function Engine.Application.Quit(exitCode) end
--- Calls back early in the next frame. This device has no advertising identifier: the answer is "", false and a text that says so.
---@param callback fun(a: string, b: boolean, c: string)
---@return boolean
function Engine.Application.RequestAdvertisingIdentifierAsync(callback) end
---@overload fun(callback: fun(a: string, b: boolean, c: string), self?: table): AdvertisingIdentifierCallback
function Engine.Application.AdvertisingIdentifierCallback(...) end
---@overload fun(callback: fun(), self?: table): LowMemoryCallback
function Engine.Application.LowMemoryCallback(...) end
---@overload fun(callback: fun(a: string, b: string, c: Engine.LogType), self?: table): LogCallback
function Engine.Application.LogCallback(...) end

---@class Engine.Platform
---@field Android Engine.Platform A constant.
---@field IOS Engine.Platform A constant.
---@field Windows Engine.Platform A constant.
---@field MacOS Engine.Platform A constant.
Engine.Platform = {}
---@param number integer
---@return any
function Engine.Platform.FromInt(number) end

---@class Engine.Physics
---@field gravity Vector3
---@field queriesHitTriggers boolean
Engine.Physics = {}
---@param ray Ray
---@param maxDistance? number
---@param mask? LayerMask
---@param triggers? Engine.QueryTriggerInteraction
---@return boolean
---@return RaycastHit
---@overload fun(origin: Vector3, direction: Vector3, maxDistance?: number, mask?: LayerMask, triggers?: Engine.QueryTriggerInteraction): boolean, RaycastHit
function Engine.Physics.Raycast(ray, maxDistance, mask, triggers) end
---@param ray Ray
---@param maxDistance? number
---@param mask? LayerMask
---@param triggers? Engine.QueryTriggerInteraction
---@return RaycastHit[]
function Engine.Physics.RaycastAll(ray, maxDistance, mask, triggers) end
---@param start Vector3
---@param finish Vector3
---@param mask? LayerMask
---@param triggers? Engine.QueryTriggerInteraction
---@return boolean
---@return RaycastHit
function Engine.Physics.Linecast(start, finish, mask, triggers) end
---@param ray Ray
---@param radius number
---@param maxDistance? number
---@param mask? LayerMask
---@param triggers? Engine.QueryTriggerInteraction
---@return boolean
---@return RaycastHit
function Engine.Physics.SphereCast(ray, radius, maxDistance, mask, triggers) end
---@param ray Ray
---@param radius number
---@param maxDistance? number
---@param mask? LayerMask
---@param triggers? Engine.QueryTriggerInteraction
---@return RaycastHit[]
function Engine.Physics.SphereCastAll(ray, radius, maxDistance, mask, triggers) end
---@param point1 Vector3
---@param point2 Vector3
---@param radius number
---@param direction Vector3
---@param maxDistance? number
---@param mask? LayerMask
---@param triggers? Engine.QueryTriggerInteraction
---@return boolean
---@return RaycastHit
function Engine.Physics.CapsuleCast(point1, point2, radius, direction, maxDistance, mask, triggers) end
---@param point1 Vector3
---@param point2 Vector3
---@param radius number
---@param direction Vector3
---@param maxDistance? number
---@param mask? LayerMask
---@param triggers? Engine.QueryTriggerInteraction
---@return RaycastHit[]
function Engine.Physics.CapsuleCastAll(point1, point2, radius, direction, maxDistance, mask, triggers) end
---@param center Vector3
---@param radius number
---@param mask? LayerMask
---@param triggers? Engine.QueryTriggerInteraction
---@return Engine.Collider[]
function Engine.Physics.OverlapSphere(center, radius, mask, triggers) end
---@param point1 Vector3
---@param point2 Vector3
---@param radius number
---@param mask? LayerMask
---@param triggers? Engine.QueryTriggerInteraction
---@return Engine.Collider[]
function Engine.Physics.OverlapCapsule(point1, point2, radius, mask, triggers) end
---@param center Vector3
---@param halfExtents Vector3
---@param orientation? Quaternion
---@param mask? LayerMask
---@param triggers? Engine.QueryTriggerInteraction
---@return Engine.Collider[]
function Engine.Physics.OverlapBox(center, halfExtents, orientation, mask, triggers) end
---@param center Vector3
---@param radius number
---@param layerMask? LayerMask
---@param triggers? Engine.QueryTriggerInteraction
---@return boolean
function Engine.Physics.CheckSphere(center, radius, layerMask, triggers) end
---@param layer1 integer
---@param layer2 integer
---@param ignore? boolean
function Engine.Physics.IgnoreLayerCollision(layer1, layer2, ignore) end
---@param layer1 integer
---@param layer2 integer
---@return boolean
function Engine.Physics.GetIgnoreLayerCollision(layer1, layer2) end
function Engine.Physics.SyncTransforms() end

---@class Engine.QueryTriggerInteraction
---@field UseGlobal Engine.QueryTriggerInteraction A constant.
---@field Ignore Engine.QueryTriggerInteraction A constant.
---@field Collide Engine.QueryTriggerInteraction A constant.
Engine.QueryTriggerInteraction = {}
---@param number integer
---@return any
function Engine.QueryTriggerInteraction.FromInt(number) end

---@class Engine.ForceMode
---@field Force Engine.ForceMode A constant.
---@field Impulse Engine.ForceMode A constant.
---@field VelocityChange Engine.ForceMode A constant.
---@field Acceleration Engine.ForceMode A constant.
Engine.ForceMode = {}
---@param number integer
---@return any
function Engine.ForceMode.FromInt(number) end

---@class Engine.CollisionFlags
---@field None Engine.CollisionFlags A constant.
---@field Sides Engine.CollisionFlags A constant.
---@field Above Engine.CollisionFlags A constant.
---@field Below Engine.CollisionFlags A constant.
Engine.CollisionFlags = {}
---@param number integer
---@return any
function Engine.CollisionFlags.FromInt(number) end

---@class Engine.Collider: Engine.Component
---@field isTrigger boolean
---@field enabled boolean
---@field attachedRigidbody Engine.RigidBody Read-only.
---@field bounds Bounds Read-only.
Engine.Collider = {}
---@param ray Ray
---@param maxDistance number
---@return boolean
---@return RaycastHit
function Engine.Collider:Raycast(ray, maxDistance) end

---@class Engine.Time
---@field time number Read-only.
---@field unscaledTime number Read-only.
---@field fixedTime number Read-only.
---@field timeSinceLevelLoad number Read-only.
---@field deltaTime number Read-only.
---@field unscaledDeltaTime number Read-only.
---@field maximumDeltaTime number Read-only.
---@field fixedDeltaTime number
---@field timeScale number
---@field frameCount integer Read-only.
---@field realtimeSinceStartup number Read-only.
Engine.Time = {}

---@class Engine.Texture: Engine.EngineObject
---@field width integer Read-only.
---@field height integer Read-only.
---@field filterMode Engine.FilterMode
---@field wrapMode Engine.TextureWrapMode
Engine.Texture = {}

---@class Engine.FilterMode
---@field Point Engine.FilterMode A constant.
---@field Bilinear Engine.FilterMode A constant.
---@field Trilinear Engine.FilterMode A constant.
Engine.FilterMode = {}
---@param number integer
---@return any
function Engine.FilterMode.FromInt(number) end

---@class Engine.TextureWrapMode
---@field Repeat Engine.TextureWrapMode A constant.
---@field Clamp Engine.TextureWrapMode A constant.
---@field Mirror Engine.TextureWrapMode A constant.
Engine.TextureWrapMode = {}
---@param number integer
---@return any
function Engine.TextureWrapMode.FromInt(number) end

---@class Engine.Texture2D: Engine.Texture
---@field whiteTexture Engine.Texture2D Read-only.
---@field blackTexture Engine.Texture2D Read-only.
---@field format Engine.TextureFormat Read-only.
---@field mipmapCount integer Read-only.
---@field isReadable boolean Read-only.
Engine.Texture2D = {}
---@param width integer
---@param height integer
---@return Engine.Texture2D
---@overload fun(width: integer, height: integer, format: Engine.TextureFormat, mipmaps: boolean): Engine.Texture2D
function Engine.Texture2D.New(width, height) end
---@param x integer
---@param y integer
---@return Color
function Engine.Texture2D:GetPixel(x, y) end
---@param u number
---@param v number
---@return Color
function Engine.Texture2D:GetPixelBilinear(u, v) end
---@param x integer
---@param y integer
---@param color Color
function Engine.Texture2D:SetPixel(x, y, color) end
---@return Color[]
function Engine.Texture2D:GetPixels() end
---@param colors Color[]
function Engine.Texture2D:SetPixels(colors) end
---@param source Engine.Rect
---@param x? integer
---@param y? integer
---@overload fun(source: Engine.Rect, x: integer, y: integer, mipmaps: boolean)
function Engine.Texture2D:ReadPixels(source, x, y) end
---@param keepReadable? boolean
---@overload fun(mipmaps: boolean, makeUnreadable: boolean)
function Engine.Texture2D:Apply(keepReadable) end
---@param bytes string
---@return boolean
function Engine.Texture2D:LoadImage(bytes) end
---@return string
function Engine.Texture2D:EncodeToPNG() end
---@param quality? integer
---@return string
function Engine.Texture2D:EncodeToJPG(quality) end

---@class Engine.TextureFormat
---@field RGBA32 Engine.TextureFormat A constant.
---@field RGB24 Engine.TextureFormat A constant.
---@field Alpha8 Engine.TextureFormat A constant.
Engine.TextureFormat = {}
---@param number integer
---@return any
function Engine.TextureFormat.FromInt(number) end

---@class Engine.Shader: Engine.EngineObject
---@field isSupported boolean Read-only.
---@field globalMaximumLOD integer
---@field renderQueue integer Read-only.
Engine.Shader = {}
---@param name string
---@return Engine.Shader
function Engine.Shader.Find(name) end
---@param name string
---@return integer
function Engine.Shader.PropertyToID(name) end
---@param name string
function Engine.Shader.EnableKeyword(name) end
---@param name string
function Engine.Shader.DisableKeyword(name) end
---@param name string
---@return boolean
function Engine.Shader.IsKeywordEnabled(name) end
---@param name string
---@param value number
function Engine.Shader.SetGlobalFloat(name, value) end
---@param name string
---@param value integer
function Engine.Shader.SetGlobalInt(name, value) end
---@param name string
---@param value Color
function Engine.Shader.SetGlobalColor(name, value) end
---@param name string
---@param value Vector4
function Engine.Shader.SetGlobalVector(name, value) end
---@param name string
---@param value Engine.Texture
function Engine.Shader.SetGlobalTexture(name, value) end
---@param name string
---@return number
function Engine.Shader.GetGlobalFloat(name) end
---@param name string
---@return Color
function Engine.Shader.GetGlobalColor(name) end
---@param name string
---@return Vector4
function Engine.Shader.GetGlobalVector(name) end
---@param name string
---@return Engine.Texture
function Engine.Shader.GetGlobalTexture(name) end
function Engine.Shader.WarmupAllShaders() end

---@class Engine.ShaderVariantCollection: Engine.EngineObject
---@field shaderCount integer Read-only.
---@field variantCount integer Read-only.
---@field isWarmedUp boolean Read-only.
Engine.ShaderVariantCollection = {}
---@return Engine.ShaderVariantCollection
function Engine.ShaderVariantCollection.New() end
---@param variant Engine.ShaderVariantCollection.ShaderVariant
---@return boolean
function Engine.ShaderVariantCollection:Add(variant) end
---@param variant Engine.ShaderVariantCollection.ShaderVariant
---@return boolean
function Engine.ShaderVariantCollection:Remove(variant) end
---@param variant Engine.ShaderVariantCollection.ShaderVariant
---@return boolean
function Engine.ShaderVariantCollection:Contains(variant) end
function Engine.ShaderVariantCollection:Clear() end
function Engine.ShaderVariantCollection:WarmUp() end

---@class Engine.Renderer: Engine.Component
---@field sharedMaterial Engine.Material
---@field sharedMaterials Engine.Material[]
---@field material Engine.Material
---@field materials Engine.Material[]
---@field sortingOrder integer
---@field sortingLayerID integer
---@field sortingLayerName string
---@field lightmapIndex integer
---@field lightmapScaleOffset Vector4
---@field useLightProbes boolean
---@field useReflectionProbes boolean
---@field isVisible boolean Read-only.
---@field bounds Bounds Read-only.
Engine.Renderer = {}
---@param values Engine.Material
function Engine.Renderer:SetPropertyBlock(values) end

---@class Engine.Font: Engine.EngineObject
---@field texture Engine.Texture Read-only.
---@field placedGlyphCount integer Read-only.
---@field textureRebuildCallback fun()
---@field textureRebuilt fun(a: Engine.Font) An event: add and remove handlers with + and -.
Engine.Font = {}
---@return Engine.Font
function Engine.Font.GetDefault() end
---@param path string
---@return Engine.Font
function Engine.Font.CreateFromFile(path) end
---@param text string
---@return boolean
function Engine.Font:HasCharacter(text) end
---@param text string
---@param size? integer
---@param style? Engine.UI.FontStyle
function Engine.Font:RequestCharacters(text, size, style) end
---@param size integer
---@return number
function Engine.Font:GetLineHeight(size) end
---@param size integer
---@return number
function Engine.Font:GetAscent(size) end
---@overload fun(callback: fun(), self?: table): TextureRebuildCallback
function Engine.Font.TextureRebuildCallback(...) end

---@class Engine.WebForm
---@field data string Read-only.
---@field contentType string Read-only.
Engine.WebForm = {}
---@param name string
---@param value string
function Engine.WebForm:AddField(name, value) end
---@param fieldName string
---@param contents string
---@param fileName? string
---@param mimeType? string
function Engine.WebForm:AddBinaryData(fieldName, contents, fileName, mimeType) end
---@return Engine.WebForm
function Engine.WebForm.New() end

---@class Engine.Screen
---@field width integer Read-only.
---@field height integer Read-only.
---@field dpi number Read-only.
---@field safeArea Engine.Rect Read-only.
---@field fullScreen boolean
---@field currentResolution Engine.Resolution Read-only.
---@field resolutions Engine.Resolution[] Read-only.
---@field sleepTimeout integer
Engine.Screen = {}
---@param width integer
---@param height integer
---@overload fun(width: integer, height: integer, fullScreen: boolean)
function Engine.Screen.SetResolution(width, height) end

---@class Engine.SleepTimeout
---@field NeverSleep any A constant.
---@field SystemSetting any A constant.
Engine.SleepTimeout = {}

---@class Engine.AssetBundle: Engine.EngineObject
Engine.AssetBundle = {}
---@param path string
---@param offset? integer
---@return Engine.AssetBundle
function Engine.AssetBundle.LoadFromFile(path, offset) end
---@param bytes string
---@return Engine.AssetBundle
function Engine.AssetBundle.LoadFromMemory(bytes) end
---@return Engine.AssetBundle[]
function Engine.AssetBundle.GetAllLoadedAssetBundles() end
---@param destroyAssets boolean
function Engine.AssetBundle.UnloadAllAssetBundles(destroyAssets) end
---@param name string
---@return boolean
function Engine.AssetBundle:Contains(name) end
---@param name string
---@param type table|string
---@return Engine.EngineObject
---@overload fun(name: string): Engine.EngineObject
function Engine.AssetBundle:LoadAsset(name, type) end
---@return Engine.EngineObject[]
function Engine.AssetBundle:LoadAllAssets() end
---@return string[]
function Engine.AssetBundle:GetAllAssetNames() end
---@param destroyAssets boolean
function Engine.AssetBundle:Unload(destroyAssets) end
---@param path string
---@param offset? integer
---@return Engine.BundleCreateRequest
function Engine.AssetBundle.LoadFromFileAsync(path, offset) end
---@param bytes string
---@return Engine.BundleCreateRequest
function Engine.AssetBundle.LoadFromMemoryAsync(bytes) end
---@param name string
---@param type table|string
---@return Engine.BundleLoadRequest
---@overload fun(name: string): Engine.BundleLoadRequest
function Engine.AssetBundle:LoadAssetAsync(name, type) end
---@return Engine.BundleLoadRequest
function Engine.AssetBundle:LoadAllAssetsAsync() end
---@param inputPath string
---@param outputPath string
---@param compression Engine.BundleCompression
---@return Engine.BundleRecompressOperation
function Engine.AssetBundle.RecompressAssetBundleAsync(inputPath, outputPath, compression) end

---@class Engine.BundleRecompressOperation: Engine.AsyncOperation
---@field inputPath string Read-only.
---@field outputPath string Read-only.
---@field success boolean Read-only.
---@field result string Read-only.
Engine.BundleRecompressOperation = {}

---@class Engine.BundleCompression
---@field Uncompressed Engine.BundleCompression Read-only.
---@field Fast Engine.BundleCompression Read-only.
---@field Smallest Engine.BundleCompression Read-only.
---@field level integer Read-only.
Engine.BundleCompression = {}
---@param level integer
---@return Engine.BundleCompression
function Engine.BundleCompression.WithLevel(level) end

---@class Engine.BundleManifest: Engine.EngineObject
Engine.BundleManifest = {}
---@return string[]
function Engine.BundleManifest:GetAllAssetBundles() end
---@param bundle string
---@return string
function Engine.BundleManifest:GetAssetBundleHash(bundle) end
---@param bundle string
---@return string[]
function Engine.BundleManifest:GetDirectDependencies(bundle) end
---@param bundle string
---@return string[]
function Engine.BundleManifest:GetAllDependencies(bundle) end

---@class Engine.TextAsset: Engine.EngineObject
---@field text string Read-only.
---@field bytes string Read-only.
Engine.TextAsset = {}

---@class Engine.ParticleSystem: Engine.Renderer
---@field isPlaying boolean Read-only.
---@field isPaused boolean Read-only.
---@field isStopped boolean Read-only.
---@field particleCount integer Read-only.
---@field time number Read-only.
---@field duration number
---@field loop boolean
---@field playOnAwake boolean
---@field startDelay number
---@field startLifetime number
---@field startSpeed number
---@field startSize number
---@field startRotation number
---@field startColor Color
---@field gravityModifier number
---@field maxParticles integer
---@field emissionRate number
---@field playbackSpeed number
---@field simulationSpace Engine.ParticleSystemSimulationSpace
Engine.ParticleSystem = {}
---@overload fun(children: boolean)
function Engine.ParticleSystem:Play() end
---@param clear? boolean
---@overload fun(children: boolean, clear: boolean)
function Engine.ParticleSystem:Stop(clear) end
function Engine.ParticleSystem:Pause() end
function Engine.ParticleSystem:Clear() end
---@param count integer
function Engine.ParticleSystem:Emit(count) end
---@param seconds number
function Engine.ParticleSystem:Simulate(seconds) end
---@return boolean
function Engine.ParticleSystem:IsAlive() end

---@class Engine.ParticleSystemShapeType
---@field Cone Engine.ParticleSystemShapeType A constant.
---@field Sphere Engine.ParticleSystemShapeType A constant.
---@field Box Engine.ParticleSystemShapeType A constant.
Engine.ParticleSystemShapeType = {}
---@param number integer
---@return any
function Engine.ParticleSystemShapeType.FromInt(number) end

---@class Engine.ParticleSystemSimulationSpace
---@field Local Engine.ParticleSystemSimulationSpace A constant.
---@field World Engine.ParticleSystemSimulationSpace A constant.
Engine.ParticleSystemSimulationSpace = {}
---@param number integer
---@return any
function Engine.ParticleSystemSimulationSpace.FromInt(number) end

---@class Engine.AsyncOperation
---@field isDone boolean Read-only.
---@field progress number Read-only.
---@field completed fun(a: Engine.AsyncOperation) An event: add and remove handlers with + and -.
Engine.AsyncOperation = {}

---@class Engine.Animator: Engine.Component
---@field applyRootMotion boolean
---@field cullingMode Engine.AnimatorCullingMode
---@field updateMode Engine.AnimatorUpdateMode
---@field speed number
---@field deltaPosition Vector3 Read-only.
---@field deltaRotation Quaternion Read-only.
---@field velocity Vector3 Read-only.
Engine.Animator = {}
function Engine.Animator:Rebind() end
---@param name string
---@param normalizedTime? number
---@return boolean
---@overload fun(name: string, layer: integer, normalizedTime: number): boolean
function Engine.Animator:Play(name, normalizedTime) end
---@param name string
---@param seconds number
---@param normalizedTime? number
---@return boolean
---@overload fun(name: string, seconds: number, layer: integer, normalizedTime: number): boolean
function Engine.Animator:CrossFade(name, seconds, normalizedTime) end
---@param name string
---@return boolean
function Engine.Animator:HasState(name) end
---@param layer integer
---@return Engine.AnimatorStateInfo
function Engine.Animator:GetCurrentAnimatorStateInfo(layer) end
function Engine.Animator:ApplyBuiltinRootMotion() end
---@param name string
---@param value number
function Engine.Animator:SetFloat(name, value) end
---@param name string
---@return number
function Engine.Animator:GetFloat(name) end
---@param name string
---@param value boolean
function Engine.Animator:SetBool(name, value) end
---@param name string
---@return boolean
function Engine.Animator:GetBool(name) end
---@param name string
---@param value integer
function Engine.Animator:SetInteger(name, value) end
---@param name string
---@return integer
function Engine.Animator:GetInteger(name) end
---@param name string
function Engine.Animator:SetTrigger(name) end
---@param name string
function Engine.Animator:ResetTrigger(name) end

---@class Engine.AnimatorCullingMode
---@field AlwaysAnimate Engine.AnimatorCullingMode A constant.
---@field CullUpdateTransforms Engine.AnimatorCullingMode A constant.
---@field CullCompletely Engine.AnimatorCullingMode A constant.
Engine.AnimatorCullingMode = {}
---@param number integer
---@return any
function Engine.AnimatorCullingMode.FromInt(number) end

---@class Engine.AnimatorUpdateMode
---@field Normal Engine.AnimatorUpdateMode A constant.
---@field AnimatePhysics Engine.AnimatorUpdateMode A constant.
---@field UnscaledTime Engine.AnimatorUpdateMode A constant.
Engine.AnimatorUpdateMode = {}
---@param number integer
---@return any
function Engine.AnimatorUpdateMode.FromInt(number) end

---@class Engine.WrapMode
---@field Default Engine.WrapMode A constant.
---@field Once Engine.WrapMode A constant.
---@field Loop Engine.WrapMode A constant.
---@field PingPong Engine.WrapMode A constant.
---@field ClampForever Engine.WrapMode A constant.
Engine.WrapMode = {}
---@param number integer
---@return any
function Engine.WrapMode.FromInt(number) end

---@class Engine.QueueMode
---@field CompleteOthers Engine.QueueMode A constant.
---@field PlayNow Engine.QueueMode A constant.
Engine.QueueMode = {}
---@param number integer
---@return any
function Engine.QueueMode.FromInt(number) end

---@class Engine.SkinnedMeshRenderer: Engine.Renderer
---@field sharedMesh Mesh
---@field bones Engine.Transform[]
---@field rootBone Engine.Transform
Engine.SkinnedMeshRenderer = {}
---@param index integer
---@return number
function Engine.SkinnedMeshRenderer:GetBlendShapeWeight(index) end
---@param index integer
---@param weight number
function Engine.SkinnedMeshRenderer:SetBlendShapeWeight(index, weight) end
---@param mesh Mesh
function Engine.SkinnedMeshRenderer:BakeMesh(mesh) end

---@class Engine.AudioSource: Engine.AudioBehaviour
---@field clip Engine.AudioClip
---@field volume number
---@field pitch number
---@field panStereo number
---@field loop boolean
---@field mute boolean
---@field playOnAwake boolean
---@field spatialBlend number
---@field minDistance number
---@field maxDistance number
---@field ignoreListenerPause boolean
---@field time number
---@field isPlaying boolean Read-only.
---@field outputAudioMixerGroup Engine.Audio.AudioMixerGroup
Engine.AudioSource = {}
function Engine.AudioSource:Play() end
---@param seconds number
function Engine.AudioSource:PlayDelayed(seconds) end
---@param clip Engine.AudioClip
---@param volumeScale? number
function Engine.AudioSource:PlayOneShot(clip, volumeScale) end
function Engine.AudioSource:Pause() end
function Engine.AudioSource:UnPause() end
function Engine.AudioSource:Stop() end
---@param clip Engine.AudioClip
---@param position Vector3
---@param volume? number
function Engine.AudioSource.PlayClipAtPoint(clip, position, volume) end

---@class Engine.AudioListener: Engine.AudioBehaviour
---@field volume number
---@field pause boolean
Engine.AudioListener = {}

---@class Engine.AudioClip: Engine.EngineObject
---@field length number Read-only.
---@field samples integer Read-only.
---@field channels integer Read-only.
---@field frequency integer Read-only.
---@field isLoaded boolean Read-only.
Engine.AudioClip = {}
--- A silent clip; a length, channel count or rate out of range raises an error that says so.
--- pcmReader fills each block of up to 4096 frames, interleaved, from the start: at once, or with stream at the first play or read.
--- pcmSetPosition is told 0 before the first block is read.
---@param name string
---@param lengthSamples integer
---@param channels integer
---@param frequency integer
---@return Engine.AudioClip
---@overload fun(name: string, lengthSamples: integer, channels: integer, frequency: integer, stream: boolean): Engine.AudioClip
---@overload fun(name: string, lengthSamples: integer, channels: integer, frequency: integer, stream: boolean, pcmReader: fun(a: number[])): Engine.AudioClip
---@overload fun(name: string, lengthSamples: integer, channels: integer, frequency: integer, stream: boolean, pcmReader: fun(a: number[]), pcmSetPosition: fun(a: integer)): Engine.AudioClip
function Engine.AudioClip.Create(name, lengthSamples, channels, frequency) end
function Engine.AudioClip:LoadAudioData() end
function Engine.AudioClip:UnloadAudioData() end
---@overload fun(callback: fun(a: number[]), self?: table): PcmReaderCallback
function Engine.AudioClip.PcmReaderCallback(...) end
---@overload fun(callback: fun(a: integer), self?: table): PcmSetPositionCallback
function Engine.AudioClip.PcmSetPositionCallback(...) end

---@class Engine.Input
---@field mousePosition Vector2 Read-only.
---@field mouseScrollDelta Vector2 Read-only.
---@field anyKey boolean Read-only.
---@field anyKeyDown boolean Read-only.
---@field touchCount integer Read-only.
---@field touches Engine.Touch[] Read-only.
---@field multiTouchEnabled boolean
---@field inputString string Read-only.
Engine.Input = {}
---@param button integer
---@return boolean
function Engine.Input.GetMouseButton(button) end
---@param button integer
---@return boolean
function Engine.Input.GetMouseButtonDown(button) end
---@param button integer
---@return boolean
function Engine.Input.GetMouseButtonUp(button) end
---@param key Engine.KeyCode
---@return boolean
function Engine.Input.GetKey(key) end
---@param key Engine.KeyCode
---@return boolean
function Engine.Input.GetKeyDown(key) end
---@param key Engine.KeyCode
---@return boolean
function Engine.Input.GetKeyUp(key) end
---@param name string
---@return number
function Engine.Input.GetAxis(name) end
---@param name string
---@return number
function Engine.Input.GetAxisRaw(name) end
---@param name string
---@return boolean
function Engine.Input.GetButton(name) end
---@param name string
---@return boolean
function Engine.Input.GetButtonDown(name) end
---@param name string
---@return boolean
function Engine.Input.GetButtonUp(name) end
---@param index integer
---@return Engine.Touch
function Engine.Input.GetTouch(index) end

---@class Engine.Touch
---@field fingerId integer
---@field phase Engine.TouchPhase
---@field position Vector2
---@field deltaPosition Vector2
Engine.Touch = {}

---@class Engine.TouchPhase
---@field Began Engine.TouchPhase A constant.
---@field Moved Engine.TouchPhase A constant.
---@field Stationary Engine.TouchPhase A constant.
---@field Ended Engine.TouchPhase A constant.
---@field Canceled Engine.TouchPhase A constant.
Engine.TouchPhase = {}
---@param number integer
---@return any
function Engine.TouchPhase.FromInt(number) end

---@class Engine.KeyCode
---@field None Engine.KeyCode A constant.
---@field A Engine.KeyCode A constant.
---@field B Engine.KeyCode A constant.
---@field C Engine.KeyCode A constant.
---@field D Engine.KeyCode A constant.
---@field E Engine.KeyCode A constant.
---@field F Engine.KeyCode A constant.
---@field G Engine.KeyCode A constant.
---@field H Engine.KeyCode A constant.
---@field I Engine.KeyCode A constant.
---@field J Engine.KeyCode A constant.
---@field K Engine.KeyCode A constant.
---@field L Engine.KeyCode A constant.
---@field M Engine.KeyCode A constant.
---@field N Engine.KeyCode A constant.
---@field O Engine.KeyCode A constant.
---@field P Engine.KeyCode A constant.
---@field Q Engine.KeyCode A constant.
---@field R Engine.KeyCode A constant.
---@field S Engine.KeyCode A constant.
---@field T Engine.KeyCode A constant.
---@field U Engine.KeyCode A constant.
---@field V Engine.KeyCode A constant.
---@field W Engine.KeyCode A constant.
---@field X Engine.KeyCode A constant.
---@field Y Engine.KeyCode A constant.
---@field Z Engine.KeyCode A constant.
---@field Digit0 Engine.KeyCode A constant.
---@field Digit1 Engine.KeyCode A constant.
---@field Digit2 Engine.KeyCode A constant.
---@field Digit3 Engine.KeyCode A constant.
---@field Digit4 Engine.KeyCode A constant.
---@field Digit5 Engine.KeyCode A constant.
---@field Digit6 Engine.KeyCode A constant.
---@field Digit7 Engine.KeyCode A constant.
---@field Digit8 Engine.KeyCode A constant.
---@field Digit9 Engine.KeyCode A constant.
---@field F1 Engine.KeyCode A constant.
---@field F2 Engine.KeyCode A constant.
---@field F3 Engine.KeyCode A constant.
---@field F4 Engine.KeyCode A constant.
---@field F5 Engine.KeyCode A constant.
---@field F6 Engine.KeyCode A constant.
---@field F7 Engine.KeyCode A constant.
---@field F8 Engine.KeyCode A constant.
---@field F9 Engine.KeyCode A constant.
---@field F10 Engine.KeyCode A constant.
---@field F11 Engine.KeyCode A constant.
---@field F12 Engine.KeyCode A constant.
---@field Space Engine.KeyCode A constant.
---@field Return Engine.KeyCode A constant.
---@field Escape Engine.KeyCode A constant.
---@field Tab Engine.KeyCode A constant.
---@field Backspace Engine.KeyCode A constant.
---@field Delete Engine.KeyCode A constant.
---@field Insert Engine.KeyCode A constant.
---@field Home Engine.KeyCode A constant.
---@field End Engine.KeyCode A constant.
---@field PageUp Engine.KeyCode A constant.
---@field PageDown Engine.KeyCode A constant.
---@field LeftArrow Engine.KeyCode A constant.
---@field RightArrow Engine.KeyCode A constant.
---@field UpArrow Engine.KeyCode A constant.
---@field DownArrow Engine.KeyCode A constant.
---@field Minus Engine.KeyCode A constant.
---@field Equals Engine.KeyCode A constant.
---@field Comma Engine.KeyCode A constant.
---@field Period Engine.KeyCode A constant.
---@field Slash Engine.KeyCode A constant.
---@field BackQuote Engine.KeyCode A constant.
---@field LeftShift Engine.KeyCode A constant.
---@field RightShift Engine.KeyCode A constant.
---@field LeftControl Engine.KeyCode A constant.
---@field RightControl Engine.KeyCode A constant.
---@field LeftAlt Engine.KeyCode A constant.
---@field RightAlt Engine.KeyCode A constant.
Engine.KeyCode = {}
---@param number integer
---@return any
function Engine.KeyCode.FromInt(number) end

---@class Engine.AnimatorStateInfo
---@field normalizedTime number
---@field length number
---@field speed number
---@field loop boolean
Engine.AnimatorStateInfo = {}
---@param stateName string
---@return boolean
function Engine.AnimatorStateInfo:IsName(stateName) end

---@class Engine.QualitySettings
---@field names string[] Read-only.
---@field shadowDistance number
---@field shadowmaskMode Engine.ShadowmaskMode
---@field pixelLightCount integer
---@field antiAliasing integer
---@field vSyncCount integer
---@field lodBias number
Engine.QualitySettings = {}
---@return integer
function Engine.QualitySettings.GetQualityLevel() end
---@param level integer
---@overload fun(level: integer, expensiveChanges: boolean)
function Engine.QualitySettings.SetQualityLevel(level) end

---@class Engine.ShadowmaskMode
---@field Shadowmask Engine.ShadowmaskMode A constant.
---@field DistanceShadowmask Engine.ShadowmaskMode A constant.
Engine.ShadowmaskMode = {}
---@param number integer
---@return any
function Engine.ShadowmaskMode.FromInt(number) end

---@class Engine.RenderSettings
---@field ambientMode Engine.AmbientMode
---@field ambientLight Color
---@field ambientSkyColor Color
---@field ambientEquatorColor Color
---@field ambientGroundColor Color
---@field ambientIntensity number
---@field fog boolean
---@field fogMode Engine.FogMode
---@field fogColor Color
---@field fogDensity number
---@field fogStartDistance number
---@field fogEndDistance number
---@field skybox Engine.Material
---@field sun Engine.Light
---@field reflectionIntensity number
Engine.RenderSettings = {}

---@class Engine.FogMode
---@field Linear Engine.FogMode A constant.
---@field Exponential Engine.FogMode A constant.
---@field ExponentialSquared Engine.FogMode A constant.
Engine.FogMode = {}
---@param number integer
---@return any
function Engine.FogMode.FromInt(number) end

---@class Engine.AmbientMode
---@field Flat Engine.AmbientMode A constant.
---@field Trilight Engine.AmbientMode A constant.
Engine.AmbientMode = {}
---@param number integer
---@return any
function Engine.AmbientMode.FromInt(number) end

---@class Engine.Resources
Engine.Resources = {}
---@param name string
---@param type table|string
---@return Engine.EngineObject
---@overload fun(name: string): Engine.EngineObject
function Engine.Resources.Load(name, type) end
function Engine.Resources.UnloadUnusedAssets() end

---@class Engine.RectTransform: Engine.Transform
---@field anchorMin Vector2
---@field anchorMax Vector2
---@field pivot Vector2
---@field sizeDelta Vector2
---@field anchoredPosition Vector2
---@field offsetMin Vector2
---@field offsetMax Vector2
---@field rect Engine.Rect Read-only.
---@field reapplyDrivenProperties fun(a: Engine.RectTransform) An event: add and remove handlers with + and -.
Engine.RectTransform = {}
---@param position Vector3
function Engine.RectTransform:SetAnchoredPosition3D(position) end
---@return Vector3[]
function Engine.RectTransform:GetWorldCorners() end
---@overload fun(callback: fun(a: Engine.RectTransform), self?: table): ReapplyDrivenProperties
function Engine.RectTransform.ReapplyDrivenProperties(...) end

---@class Engine.CanvasGroup: Engine.EventSystems.Widget
---@field alpha number
---@field interactable boolean
---@field blocksRaycasts boolean
---@field ignoreParentGroups boolean
Engine.CanvasGroup = {}

---@class Engine.Canvas: Engine.EventSystems.Widget
---@field renderMode Engine.RenderMode
---@field worldCamera Engine.Camera
---@field planeDistance number
---@field pixelPerfect boolean
---@field sortingOrder integer
---@field sortingLayerID integer
---@field overrideSorting boolean
---@field isRootCanvas boolean Read-only.
---@field scaleFactor number Read-only.
---@field willRenderCanvases fun() An event: add and remove handlers with + and -.
Engine.Canvas = {}
---@overload fun(callback: fun(), self?: table): WillRenderCanvases
function Engine.Canvas.WillRenderCanvases(...) end

---@class Engine.RenderMode
---@field Overlay Engine.RenderMode A constant.
---@field Camera Engine.RenderMode A constant.
---@field World Engine.RenderMode A constant.
Engine.RenderMode = {}
---@param number integer
---@return any
function Engine.RenderMode.FromInt(number) end

---@class Engine.Debug
Engine.Debug = {}
---@param message any
function Engine.Debug.Log(message) end
---@param message any
function Engine.Debug.LogWarning(message) end
---@param message any
function Engine.Debug.LogError(message) end
---@param message any
function Engine.Debug.LogAssertion(message) end
---@param message any
function Engine.Debug.LogException(message) end

---@class Engine.LogType
---@field Error Engine.LogType A constant.
---@field Assert Engine.LogType A constant.
---@field Warning Engine.LogType A constant.
---@field Log Engine.LogType A constant.
---@field Exception Engine.LogType A constant.
Engine.LogType = {}
---@param number integer
---@return any
function Engine.LogType.FromInt(number) end

---@class Engine.RectTransformUtility
Engine.RectTransformUtility = {}
---@param camera Engine.Camera
---@param screenPoint Vector2
---@return Ray
function Engine.RectTransformUtility.ScreenPointToRay(camera, screenPoint) end
---@param camera Engine.Camera
---@param worldPoint Vector3
---@return Vector2
function Engine.RectTransformUtility.WorldToScreenPoint(camera, worldPoint) end
---@param rect Engine.RectTransform
---@param screenPoint Vector2
---@param camera Engine.Camera
---@return boolean
---@return Vector2
function Engine.RectTransformUtility.ScreenPointToLocalPointInRectangle(rect, screenPoint, camera) end
---@param rect Engine.RectTransform
---@param screenPoint Vector2
---@param camera Engine.Camera
---@return boolean
---@return Vector3
function Engine.RectTransformUtility.ScreenPointToWorldPointInRectangle(rect, screenPoint, camera) end
---@param rect Engine.RectTransform
---@param screenPoint Vector2
---@param camera Engine.Camera
---@return boolean
function Engine.RectTransformUtility.RectangleContainsScreenPoint(rect, screenPoint, camera) end

---@class Engine.SystemInfo
---@field deviceModel string Read-only.
---@field deviceName string Read-only.
---@field deviceUniqueIdentifier string Read-only.
---@field operatingSystem string Read-only.
---@field processorCount integer Read-only.
---@field processorType string Read-only.
---@field systemMemorySize integer Read-only.
---@field graphicsDeviceName string Read-only.
---@field graphicsDeviceVendor string Read-only.
---@field graphicsDeviceVersion string Read-only.
---@field graphicsShaderLevel integer Read-only.
---@field maxTextureSize integer Read-only.
Engine.SystemInfo = {}

---@class Engine.Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field min Vector2 Read-only.
---@field max Vector2 Read-only.
---@field size Vector2 Read-only.
---@field center Vector2 Read-only.
---@field xMin number Read-only.
---@field yMin number Read-only.
---@field xMax number Read-only.
---@field yMax number Read-only.
Engine.Rect = {}
---@param x number
---@param y number
---@param width number
---@param height number
---@return Engine.Rect
---@overload fun(position: Vector2, size: Vector2): Engine.Rect
function Engine.Rect.New(x, y, width, height) end
---@param min Vector2
---@param max Vector2
---@return Engine.Rect
function Engine.Rect.FromCorners(min, max) end
---@param point Vector2
---@return boolean
function Engine.Rect:Contains(point) end
---@param other Engine.Rect
---@return boolean
function Engine.Rect:Overlaps(other) end
---@param other Engine.Rect
---@return Engine.Rect
function Engine.Rect:Intersection(other) end
---@return string
function Engine.Rect:__tostring() end

---@class Engine.Resolution
---@field width integer
---@field height integer
---@field refreshRate integer
Engine.Resolution = {}

---@class Engine.ScreenCapture
Engine.ScreenCapture = {}
---@param path string
function Engine.ScreenCapture.CaptureScreenshot(path) end

---@class Engine.LineRenderer: Engine.Renderer
---@field positionCount integer
---@field startWidth number
---@field endWidth number
---@field useWorldSpace boolean
---@field loop boolean
---@field colorGradient Gradient
Engine.LineRenderer = {}
---@param index integer
---@return Vector3
function Engine.LineRenderer:GetPosition(index) end
---@param index integer
---@param position Vector3
function Engine.LineRenderer:SetPosition(index, position) end
---@param positions Vector3[]
function Engine.LineRenderer:SetPositions(positions) end
---@param start Color
---@param finish Color
function Engine.LineRenderer:SetColors(start, finish) end
---@param start number
---@param finish number
function Engine.LineRenderer:SetWidth(start, finish) end

---@class Engine.TrailRenderer: Engine.Renderer
---@field time number
---@field minVertexDistance number
---@field startWidth number
---@field endWidth number
---@field emitting boolean
---@field positionCount integer Read-only.
Engine.TrailRenderer = {}
function Engine.TrailRenderer:Clear() end

---@class Engine.Graphics
---@field activeTier integer
---@field activeColorBuffer Engine.RenderTexture Read-only.
Engine.Graphics = {}
---@param source Engine.Texture
---@param destination Engine.RenderTexture
---@overload fun(source: Engine.Texture, destination: Engine.RenderTexture, material: Engine.Material, pass?: integer)
function Engine.Graphics.Blit(source, destination) end
---@param mesh Mesh
---@param position Vector3
---@param rotation Quaternion
---@param material Engine.Material
---@param layer? integer
function Engine.Graphics.DrawMesh(mesh, position, rotation, material, layer) end

---@class Engine.BundleCreateRequest: Engine.AsyncOperation
---@field assetBundle Engine.AssetBundle Read-only.
Engine.BundleCreateRequest = {}

---@class Engine.BundleLoadRequest: Engine.AsyncOperation
---@field asset Engine.EngineObject Read-only.
---@field allAssets Engine.EngineObject[] Read-only.
Engine.BundleLoadRequest = {}

---@class Engine.ImageConversion
Engine.ImageConversion = {}
---@param texture Engine.Texture2D
---@param bytes string
---@return boolean
function Engine.ImageConversion.LoadImage(texture, bytes) end
---@param texture Engine.Texture2D
---@return string
function Engine.ImageConversion.EncodeToPNG(texture) end
---@param texture Engine.Texture2D
---@param quality? integer
---@return string
function Engine.ImageConversion.EncodeToJPG(texture, quality) end

---@class Engine.StreamingController: Engine.Component
---@field streamingMipmapBias number
Engine.StreamingController = {}
---@param timeoutSeconds? number
---@param activateCameraOnTimeout? boolean
---@param cutFrom? Engine.Camera
function Engine.StreamingController:SetPreloading(timeoutSeconds, activateCameraOnTimeout, cutFrom) end
function Engine.StreamingController:CancelPreloading() end
---@return boolean
function Engine.StreamingController:IsPreloading() end

---@class Engine.AudioBehaviour: Engine.Component
Engine.AudioBehaviour = {}

---@class Engine.DataAsset: Engine.EngineObject
Engine.DataAsset = {}
---@param type table|string
---@return Object
function Engine.DataAsset.CreateInstance(type) end

---@class Engine.ShaderVariantCollection.ShaderVariant
---@field shader Engine.Shader
---@field keywords string[]
Engine.ShaderVariantCollection.ShaderVariant = {}
---@return Engine.ShaderVariantCollection.ShaderVariant
---@overload fun(shader: Engine.Shader, keywords: string[]): Engine.ShaderVariantCollection.ShaderVariant
function Engine.ShaderVariantCollection.ShaderVariant.New() end

---@class Engine.Networking
Engine.Networking = {}

---@class Engine.Networking.BundleWebRequest
Engine.Networking.BundleWebRequest = {}
---@param url string
---@return Engine.Networking.WebRequest
function Engine.Networking.BundleWebRequest.GetAssetBundle(url) end
---@param request Engine.Networking.WebRequest
---@return Engine.AssetBundle
function Engine.Networking.BundleWebRequest.GetContent(request) end

---@class Engine.Networking.WebRequest
---@field url string
---@field method string
---@field downloadHandler Engine.Networking.DownloadHandler
---@field uploadHandler Engine.Networking.UploadHandler
---@field disposeDownloadHandlerOnDispose boolean
---@field timeout integer
---@field isDone boolean Read-only.
---@field isNetworkError boolean Read-only.
---@field isHttpError boolean Read-only.
---@field result Engine.Networking.WebRequestResult Read-only.
---@field error string Read-only.
---@field responseCode integer Read-only.
---@field downloadedBytes integer Read-only.
---@field downloadProgress number Read-only.
Engine.Networking.WebRequest = {}
---@param url string
---@return Engine.Networking.WebRequest
function Engine.Networking.WebRequest.Get(url) end
---@param url string
---@return Engine.Networking.WebRequest
function Engine.Networking.WebRequest.Head(url) end
---@param url string
---@param form Engine.WebForm
---@return Engine.Networking.WebRequest
function Engine.Networking.WebRequest.Post(url, form) end
---@param url string
---@param body string
---@return Engine.Networking.WebRequest
function Engine.Networking.WebRequest.Put(url, body) end
---@param name string
---@param value string
function Engine.Networking.WebRequest:SetRequestHeader(name, value) end
---@param name string
---@return string
function Engine.Networking.WebRequest:GetResponseHeader(name) end
---@return Engine.AsyncOperation
function Engine.Networking.WebRequest:SendWebRequest() end
function Engine.Networking.WebRequest:Abort() end
function Engine.Networking.WebRequest:Dispose() end
---@param url string
---@param method? string
---@return Engine.Networking.WebRequest
function Engine.Networking.WebRequest.New(url, method) end

---@class Engine.Networking.WebRequestResult
---@field InProgress Engine.Networking.WebRequestResult A constant.
---@field Success Engine.Networking.WebRequestResult A constant.
---@field ConnectionError Engine.Networking.WebRequestResult A constant.
---@field ProtocolError Engine.Networking.WebRequestResult A constant.
---@field DataProcessingError Engine.Networking.WebRequestResult A constant.
Engine.Networking.WebRequestResult = {}
---@param number integer
---@return any
function Engine.Networking.WebRequestResult.FromInt(number) end

---@class Engine.Networking.DownloadHandler
---@field progress number Read-only.
Engine.Networking.DownloadHandler = {}
function Engine.Networking.DownloadHandler:Dispose() end

---@class Engine.Networking.BufferDownloadHandler: Engine.Networking.DownloadHandler
---@field data string Read-only.
---@field text string Read-only.
Engine.Networking.BufferDownloadHandler = {}
---@return Engine.Networking.BufferDownloadHandler
function Engine.Networking.BufferDownloadHandler.New() end

---@class Engine.Networking.TextureDownloadHandler: Engine.Networking.BufferDownloadHandler
---@field texture Engine.Texture2D Read-only.
---@field error string Read-only.
Engine.Networking.TextureDownloadHandler = {}
---@param readable? boolean
---@return Engine.Networking.TextureDownloadHandler
function Engine.Networking.TextureDownloadHandler.New(readable) end

---@class Engine.Networking.AudioClipDownloadHandler: Engine.Networking.BufferDownloadHandler
---@field audioClip Engine.AudioClip Read-only.
---@field error string Read-only.
Engine.Networking.AudioClipDownloadHandler = {}
---@param name? string
---@return Engine.Networking.AudioClipDownloadHandler
function Engine.Networking.AudioClipDownloadHandler.New(name) end

---@class Engine.Networking.FileDownloadHandler: Engine.Networking.DownloadHandler
---@field path string Read-only.
---@field error string Read-only.
Engine.Networking.FileDownloadHandler = {}
---@param path string
---@return Engine.Networking.FileDownloadHandler
function Engine.Networking.FileDownloadHandler.New(path) end

---@class Engine.Networking.ScriptedDownloadHandler: Engine.Networking.DownloadHandler
Engine.Networking.ScriptedDownloadHandler = {}

---@class Engine.Networking.UploadHandler
---@field data string Read-only.
---@field contentType string
Engine.Networking.UploadHandler = {}

---@class Engine.Networking.RawUploadHandler: Engine.Networking.UploadHandler
Engine.Networking.RawUploadHandler = {}
---@param data string
---@return Engine.Networking.RawUploadHandler
function Engine.Networking.RawUploadHandler.New(data) end

---@class Engine.Video
Engine.Video = {}

--- Registered, but not available in this build: using it raises an error.
---@class Engine.Video.VideoPlayer
Engine.Video.VideoPlayer = {}
---@overload fun(callback: fun(a: Engine.Video.VideoPlayer), self?: table): EventHandler
function Engine.Video.VideoPlayer.EventHandler(...) end
---@overload fun(callback: fun(a: Engine.Video.VideoPlayer, b: string), self?: table): ErrorEventHandler
function Engine.Video.VideoPlayer.ErrorEventHandler(...) end
---@overload fun(callback: fun(a: Engine.Video.VideoPlayer, b: number), self?: table): TimeEventHandler
function Engine.Video.VideoPlayer.TimeEventHandler(...) end
---@overload fun(callback: fun(a: Engine.Video.VideoPlayer, b: integer), self?: table): FrameReadyEventHandler
function Engine.Video.VideoPlayer.FrameReadyEventHandler(...) end

---@class Engine.SceneManagement
Engine.SceneManagement = {}

---@class Engine.SceneManagement.SceneManager
---@field sceneCount integer Read-only.
---@field sceneLoaded fun(a: Engine.SceneManagement.Scene, b: Engine.SceneManagement.LoadSceneMode) An event: add and remove handlers with + and -.
---@field sceneUnloaded fun(a: Engine.SceneManagement.Scene) An event: add and remove handlers with + and -.
---@field activeSceneChanged fun(a: Engine.SceneManagement.Scene, b: Engine.SceneManagement.Scene) An event: add and remove handlers with + and -.
Engine.SceneManagement.SceneManager = {}
---@param name string
---@param mode? Engine.SceneManagement.LoadSceneMode
---@return Engine.AsyncOperation
---@overload fun(buildIndex: integer, mode?: Engine.SceneManagement.LoadSceneMode): Engine.AsyncOperation
function Engine.SceneManagement.SceneManager.LoadScene(name, mode) end
---@param name string
---@param mode? Engine.SceneManagement.LoadSceneMode
---@return Engine.AsyncOperation
---@overload fun(buildIndex: integer, mode?: Engine.SceneManagement.LoadSceneMode): Engine.AsyncOperation
function Engine.SceneManagement.SceneManager.LoadSceneAsync(name, mode) end
---@param scene Engine.SceneManagement.Scene
---@return Engine.AsyncOperation
---@overload fun(name: string): Engine.AsyncOperation
function Engine.SceneManagement.SceneManager.UnloadSceneAsync(scene) end
---@param name string
---@return Engine.SceneManagement.Scene
function Engine.SceneManagement.SceneManager.CreateScene(name) end
---@return Engine.SceneManagement.Scene
function Engine.SceneManagement.SceneManager.GetActiveScene() end
---@param scene Engine.SceneManagement.Scene
function Engine.SceneManagement.SceneManager.SetActiveScene(scene) end
---@param name string
---@return Engine.SceneManagement.Scene
function Engine.SceneManagement.SceneManager.GetSceneByName(name) end
---@param index integer
---@return Engine.SceneManagement.Scene
function Engine.SceneManagement.SceneManager.GetSceneAt(index) end
---@param object Engine.SceneObject
---@param scene Engine.SceneManagement.Scene
function Engine.SceneManagement.SceneManager.MoveSceneObjectToScene(object, scene) end

---@class Engine.SceneManagement.LoadSceneMode
---@field Single Engine.SceneManagement.LoadSceneMode A constant.
---@field Additive Engine.SceneManagement.LoadSceneMode A constant.
Engine.SceneManagement.LoadSceneMode = {}
---@param number integer
---@return any
function Engine.SceneManagement.LoadSceneMode.FromInt(number) end

---@class Engine.SceneManagement.Scene
---@field name string Read-only.
---@field buildIndex integer Read-only.
---@field isLoaded boolean Read-only.
---@field rootCount integer Read-only.
Engine.SceneManagement.Scene = {}
---@return Engine.SceneObject[]
function Engine.SceneManagement.Scene:GetRootSceneObjects() end

---@class Engine.Audio
Engine.Audio = {}

---@class Engine.Audio.AudioMixer: Engine.EngineObject
Engine.Audio.AudioMixer = {}
---@param name string
---@return Engine.Audio.AudioMixerGroup
function Engine.Audio.AudioMixer:FindGroup(name) end
---@param name string
---@return Engine.Audio.AudioMixerSnapshot
function Engine.Audio.AudioMixer:FindSnapshot(name) end
---@return string[]
function Engine.Audio.AudioMixer:GroupNames() end
---@param group string
---@return number
function Engine.Audio.AudioMixer:GetLevel(group) end
---@param group string
---@param decibels number
function Engine.Audio.AudioMixer:SetLevel(group, decibels) end
---@param group string
function Engine.Audio.AudioMixer:ResetLevel(group) end

---@class Engine.Audio.AudioMixerGroup: Engine.EngineObject
---@field audioMixer Engine.Audio.AudioMixer Read-only.
---@field gain number Read-only.
Engine.Audio.AudioMixerGroup = {}

---@class Engine.Audio.AudioMixerSnapshot: Engine.EngineObject
---@field audioMixer Engine.Audio.AudioMixer Read-only.
Engine.Audio.AudioMixerSnapshot = {}
---@param seconds number
function Engine.Audio.AudioMixerSnapshot:TransitionTo(seconds) end

---@class Engine.UI
Engine.UI = {}

---@class Engine.UI.Text: Engine.UI.MaskableGraphic
---@field text string
---@field font Engine.Font
---@field fontSize integer
---@field fontStyle Engine.UI.FontStyle
---@field alignment Engine.UI.TextAnchor
---@field lineSpacing number
---@field supportRichText boolean
---@field preferredWidth number Read-only.
---@field preferredHeight number Read-only.
Engine.UI.Text = {}

---@class Engine.UI.FontStyle
---@field Normal Engine.UI.FontStyle A constant.
---@field Bold Engine.UI.FontStyle A constant.
---@field Italic Engine.UI.FontStyle A constant.
---@field BoldAndItalic Engine.UI.FontStyle A constant.
Engine.UI.FontStyle = {}
---@param number integer
---@return any
function Engine.UI.FontStyle.FromInt(number) end

---@class Engine.UI.TextAnchor
---@field UpperLeft Engine.UI.TextAnchor A constant.
---@field UpperCenter Engine.UI.TextAnchor A constant.
---@field UpperRight Engine.UI.TextAnchor A constant.
---@field MiddleLeft Engine.UI.TextAnchor A constant.
---@field MiddleCenter Engine.UI.TextAnchor A constant.
---@field MiddleRight Engine.UI.TextAnchor A constant.
---@field LowerLeft Engine.UI.TextAnchor A constant.
---@field LowerCenter Engine.UI.TextAnchor A constant.
---@field LowerRight Engine.UI.TextAnchor A constant.
Engine.UI.TextAnchor = {}
---@param number integer
---@return any
function Engine.UI.TextAnchor.FromInt(number) end

---@class Engine.UI.Scrollbar: Engine.UI.Selectable
---@field value number
---@field size number
Engine.UI.Scrollbar = {}

---@class Engine.UI.InputField: Engine.UI.Selectable
---@field text string
---@field characterLimit integer
---@field readOnly boolean
---@field onValidateInput fun(a: string, b: integer, c: integer): integer
---@field isFocused boolean Read-only.
Engine.UI.InputField = {}
function Engine.UI.InputField:ActivateInputField() end
function Engine.UI.InputField:DeactivateInputField() end
---@overload fun(callback: fun(a: string, b: integer, c: integer): integer, self?: table): ValidateInput
function Engine.UI.InputField.ValidateInput(...) end

---@class Engine.UI.Image: Engine.UI.MaskableGraphic
---@field sprite Sprite
---@field type Engine.UI.ImageType
---@field fillMethod Engine.UI.FillMethod
---@field fillAmount number
---@field fillCenter boolean
---@field preserveAspect boolean
Engine.UI.Image = {}
function Engine.UI.Image:SetNativeSize() end

---@class Engine.UI.ImageType
---@field Simple Engine.UI.ImageType A constant.
---@field Sliced Engine.UI.ImageType A constant.
---@field Tiled Engine.UI.ImageType A constant.
---@field Filled Engine.UI.ImageType A constant.
Engine.UI.ImageType = {}
---@param number integer
---@return any
function Engine.UI.ImageType.FromInt(number) end

---@class Engine.UI.FillMethod
---@field Horizontal Engine.UI.FillMethod A constant.
---@field Vertical Engine.UI.FillMethod A constant.
---@field Radial Engine.UI.FillMethod A constant.
Engine.UI.FillMethod = {}
---@param number integer
---@return any
function Engine.UI.FillMethod.FromInt(number) end

---@class Engine.UI.PolyImage: Engine.UI.Image
---@field spriteRotation Engine.UI.SpriteRotation
Engine.UI.PolyImage = {}
---@param a Vector2
---@param b Vector2
---@return number
function Engine.UI.PolyImage.Cross(a, b) end

---@class Engine.UI.SpriteRotation
---@field NONE Engine.UI.SpriteRotation A constant.
---@field CCW90 Engine.UI.SpriteRotation A constant.
Engine.UI.SpriteRotation = {}
---@param number integer
---@return any
function Engine.UI.SpriteRotation.FromInt(number) end

---@class Engine.UI.RawImage: Engine.UI.MaskableGraphic
---@field texture Engine.Texture
---@field uvRect Engine.Rect
Engine.UI.RawImage = {}
function Engine.UI.RawImage:SetNativeSize() end

---@class Engine.UI.Toggle: Engine.UI.Selectable
---@field isOn boolean
Engine.UI.Toggle = {}
---@param on boolean
function Engine.UI.Toggle:SetIsOnWithoutNotify(on) end
---@param group Engine.UI.ToggleGroup
function Engine.UI.Toggle:SetGroup(group) end

---@class Engine.UI.LayoutElement: Engine.EventSystems.Widget
---@field ignoreLayout boolean
---@field minWidth number
---@field minHeight number
---@field preferredWidth number
---@field preferredHeight number
---@field flexibleWidth number
---@field flexibleHeight number
Engine.UI.LayoutElement = {}

---@class Engine.UI.Dropdown: Engine.UI.Selectable
---@field value integer
Engine.UI.Dropdown = {}
---@param options string[]
function Engine.UI.Dropdown:SetOptions(options) end
---@param options string[]
function Engine.UI.Dropdown:AddOptions(options) end
function Engine.UI.Dropdown:ClearOptions() end
function Engine.UI.Dropdown:Show() end
function Engine.UI.Dropdown:Hide() end

---@class Engine.UI.Slider: Engine.UI.Selectable
---@field value number
---@field minValue number
---@field maxValue number
---@field wholeNumbers boolean
---@field normalizedValue number
Engine.UI.Slider = {}

---@class Engine.UI.GraphicRaycaster: Engine.EventSystems.Raycaster
Engine.UI.GraphicRaycaster = {}

---@class Engine.UI.ScrollRect: Engine.EventSystems.Widget
---@field content Engine.RectTransform
---@field horizontal boolean
---@field vertical boolean
---@field inertia boolean
---@field decelerationRate number
---@field velocity Vector2
---@field normalizedPosition Vector2
Engine.UI.ScrollRect = {}
function Engine.UI.ScrollRect:StopMovement() end

---@class Engine.UI.AspectRatioFitter: Engine.EventSystems.Widget
---@field aspectMode Engine.UI.AspectMode
---@field aspectRatio number
Engine.UI.AspectRatioFitter = {}

---@class Engine.UI.AspectMode
---@field None Engine.UI.AspectMode A constant.
---@field WidthControlsHeight Engine.UI.AspectMode A constant.
---@field HeightControlsWidth Engine.UI.AspectMode A constant.
---@field FitInParent Engine.UI.AspectMode A constant.
---@field CoverParent Engine.UI.AspectMode A constant.
Engine.UI.AspectMode = {}
---@param number integer
---@return any
function Engine.UI.AspectMode.FromInt(number) end

---@class Engine.UI.GridLayoutGroup: Engine.UI.LayoutGroup
---@field cellSize Vector2
---@field spacing Vector2
---@field startAxis Engine.UI.GridAxis
---@field constraint Engine.UI.GridConstraint
---@field constraintCount integer
Engine.UI.GridLayoutGroup = {}

---@class Engine.UI.GridAxis
---@field Horizontal Engine.UI.GridAxis A constant.
---@field Vertical Engine.UI.GridAxis A constant.
Engine.UI.GridAxis = {}
---@param number integer
---@return any
function Engine.UI.GridAxis.FromInt(number) end

---@class Engine.UI.GridConstraint
---@field Flexible Engine.UI.GridConstraint A constant.
---@field FixedColumnCount Engine.UI.GridConstraint A constant.
---@field FixedRowCount Engine.UI.GridConstraint A constant.
Engine.UI.GridConstraint = {}
---@param number integer
---@return any
function Engine.UI.GridConstraint.FromInt(number) end

---@class Engine.UI.CanvasScaler: Engine.EventSystems.Widget
---@field uiScaleMode Engine.UI.ScaleMode
---@field scaleFactor number
---@field referenceResolution Vector2
---@field screenMatchMode Engine.UI.ScreenMatchMode
---@field matchWidthOrHeight number
Engine.UI.CanvasScaler = {}

---@class Engine.UI.ScaleMode
---@field ConstantPixelSize Engine.UI.ScaleMode A constant.
---@field ScaleWithScreenSize Engine.UI.ScaleMode A constant.
Engine.UI.ScaleMode = {}
---@param number integer
---@return any
function Engine.UI.ScaleMode.FromInt(number) end

---@class Engine.UI.ScreenMatchMode
---@field MatchWidthOrHeight Engine.UI.ScreenMatchMode A constant.
---@field Expand Engine.UI.ScreenMatchMode A constant.
---@field Shrink Engine.UI.ScreenMatchMode A constant.
Engine.UI.ScreenMatchMode = {}
---@param number integer
---@return any
function Engine.UI.ScreenMatchMode.FromInt(number) end

---@class Engine.UI.MaskableGraphic: Engine.UI.Graphic
---@field maskable boolean
Engine.UI.MaskableGraphic = {}

---@class Engine.UI.Graphic: Engine.EventSystems.Widget
---@field color Color
---@field material Engine.Material
---@field raycastTarget boolean
Engine.UI.Graphic = {}
function Engine.UI.Graphic:SetAllDirty() end
function Engine.UI.Graphic:SetVerticesDirty() end

---@class Engine.UI.Selectable: Engine.EventSystems.Widget
---@field interactable boolean
Engine.UI.Selectable = {}
function Engine.UI.Selectable:Select() end

---@class Engine.UI.MeshEffect: Engine.EventSystems.Widget
---@field graphic Engine.UI.Graphic Read-only.
Engine.UI.MeshEffect = {}

---@class Engine.UI.ToggleGroup: Engine.EventSystems.Widget
---@field allowSwitchOff boolean
Engine.UI.ToggleGroup = {}
function Engine.UI.ToggleGroup:SetAllTogglesOff() end
---@return boolean
function Engine.UI.ToggleGroup:AnyTogglesOn() end

---@class Engine.UI.LayoutGroup: Engine.EventSystems.Widget
---@field padding Vector4
---@field childAlignment Engine.UI.TextAnchor
Engine.UI.LayoutGroup = {}

---@class Engine.Navigation
Engine.Navigation = {}

---@class Engine.Navigation.NavMesh
---@field AllAreas any A constant.
---@field onPreUpdate fun() An event: add and remove handlers with + and -.
Engine.Navigation.NavMesh = {}
---@param source Vector3
---@param maxDistance number
---@param areaMask integer
---@return boolean
---@return Engine.Navigation.NavMeshHit
---@overload fun(source: Vector3, maxDistance: number, filter: Engine.Navigation.NavMeshQueryFilter): boolean, Engine.Navigation.NavMeshHit
function Engine.Navigation.NavMesh.SamplePosition(source, maxDistance, areaMask) end
---@param source Vector3
---@param target Vector3
---@param areaMask integer
---@param path Engine.Navigation.NavMeshPath
---@return boolean
---@overload fun(source: Vector3, target: Vector3, filter: Engine.Navigation.NavMeshQueryFilter, path: Engine.Navigation.NavMeshPath): boolean
function Engine.Navigation.NavMesh.CalculatePath(source, target, areaMask, path) end
---@param source Vector3
---@param target Vector3
---@param areaMask integer
---@return boolean
---@return Engine.Navigation.NavMeshHit
function Engine.Navigation.NavMesh.Raycast(source, target, areaMask) end
---@param source Vector3
---@param areaMask integer
---@return boolean
---@return Engine.Navigation.NavMeshHit
function Engine.Navigation.NavMesh.FindClosestEdge(source, areaMask) end
---@param area integer
---@return number
function Engine.Navigation.NavMesh.GetAreaCost(area) end
---@param area integer
---@param cost number
function Engine.Navigation.NavMesh.SetAreaCost(area, cost) end
---@param name string
---@return integer
function Engine.Navigation.NavMesh.GetAreaFromName(name) end
function Engine.Navigation.NavMesh.RemoveAllNavMeshData() end
---@overload fun(callback: fun(), self?: table): PreUpdateCallback
function Engine.Navigation.NavMesh.PreUpdateCallback(...) end

---@class Engine.Navigation.NavMeshPathStatus
---@field PathComplete Engine.Navigation.NavMeshPathStatus A constant.
---@field PathPartial Engine.Navigation.NavMeshPathStatus A constant.
---@field PathInvalid Engine.Navigation.NavMeshPathStatus A constant.
Engine.Navigation.NavMeshPathStatus = {}
---@param number integer
---@return any
function Engine.Navigation.NavMeshPathStatus.FromInt(number) end

---@class Engine.Navigation.NavMeshAgent: Engine.Component
---@field destination Vector3
---@field path Engine.Navigation.NavMeshPath Read-only.
---@field hasPath boolean Read-only.
---@field pathPending boolean Read-only.
---@field pathStatus Engine.Navigation.NavMeshPathStatus Read-only.
---@field remainingDistance number Read-only.
---@field isStopped boolean
---@field isOnNavMesh boolean Read-only.
---@field isOnOffMeshLink boolean Read-only.
---@field velocity Vector3
---@field desiredVelocity Vector3 Read-only.
---@field nextPosition Vector3
---@field steeringTarget Vector3 Read-only.
---@field speed number
---@field angularSpeed number
---@field acceleration number
---@field stoppingDistance number
---@field radius number
---@field height number
---@field baseOffset number
---@field autoBraking boolean
---@field autoTraverseOffMeshLink boolean
---@field updatePosition boolean
---@field updateRotation boolean
---@field areaMask integer
---@field avoidancePriority integer
---@field obstacleAvoidanceType Engine.Navigation.ObstacleAvoidanceType
Engine.Navigation.NavMeshAgent = {}
---@param target Vector3
---@return boolean
function Engine.Navigation.NavMeshAgent:SetDestination(target) end
---@param path Engine.Navigation.NavMeshPath
---@return boolean
function Engine.Navigation.NavMeshAgent:SetPath(path) end
function Engine.Navigation.NavMeshAgent:ResetPath() end
---@param target Vector3
---@param path Engine.Navigation.NavMeshPath
---@return boolean
function Engine.Navigation.NavMeshAgent:CalculatePath(target, path) end
---@param position Vector3
---@return boolean
function Engine.Navigation.NavMeshAgent:Warp(position) end
---@param offset Vector3
function Engine.Navigation.NavMeshAgent:Move(offset) end
function Engine.Navigation.NavMeshAgent:Stop() end
function Engine.Navigation.NavMeshAgent:Resume() end
function Engine.Navigation.NavMeshAgent:CompleteOffMeshLink() end
---@param area integer
---@return number
function Engine.Navigation.NavMeshAgent:GetAreaCost(area) end
---@param area integer
---@param cost number
function Engine.Navigation.NavMeshAgent:SetAreaCost(area, cost) end

---@class Engine.Navigation.ObstacleAvoidanceType
---@field NoObstacleAvoidance Engine.Navigation.ObstacleAvoidanceType A constant.
---@field LowQualityObstacleAvoidance Engine.Navigation.ObstacleAvoidanceType A constant.
---@field MedQualityObstacleAvoidance Engine.Navigation.ObstacleAvoidanceType A constant.
---@field GoodQualityObstacleAvoidance Engine.Navigation.ObstacleAvoidanceType A constant.
---@field HighQualityObstacleAvoidance Engine.Navigation.ObstacleAvoidanceType A constant.
Engine.Navigation.ObstacleAvoidanceType = {}
---@param number integer
---@return any
function Engine.Navigation.ObstacleAvoidanceType.FromInt(number) end

---@class Engine.Navigation.NavMeshHit
---@field position Vector3
---@field normal Vector3
---@field distance number
---@field mask integer
---@field hit boolean
Engine.Navigation.NavMeshHit = {}
---@return Engine.Navigation.NavMeshHit
function Engine.Navigation.NavMeshHit.New() end

---@class Engine.Navigation.NavMeshPath
---@field corners Vector3[]
---@field status Engine.Navigation.NavMeshPathStatus
Engine.Navigation.NavMeshPath = {}
---@return Engine.Navigation.NavMeshPath
function Engine.Navigation.NavMeshPath.New() end
function Engine.Navigation.NavMeshPath:ClearCorners() end

---@class Engine.Navigation.NavMeshQueryFilter
---@field areaMask integer
---@field agentTypeID integer
Engine.Navigation.NavMeshQueryFilter = {}
---@return Engine.Navigation.NavMeshQueryFilter
function Engine.Navigation.NavMeshQueryFilter.New() end
---@param area integer
---@return number
function Engine.Navigation.NavMeshQueryFilter:GetAreaCost(area) end
---@param area integer
---@param cost number
function Engine.Navigation.NavMeshQueryFilter:SetAreaCost(area, cost) end

---@class Engine.Navigation.NavMeshObstacle: Engine.Component
---@field shape Engine.Navigation.NavMeshObstacleShape
---@field center Vector3
---@field size Vector3
---@field radius number
---@field height number
---@field carving boolean
---@field carveOnlyStationary boolean
---@field carvingMoveThreshold number
---@field carvingTimeToStationary number
Engine.Navigation.NavMeshObstacle = {}

---@class Engine.Navigation.NavMeshObstacleShape
---@field Capsule Engine.Navigation.NavMeshObstacleShape A constant.
---@field Box Engine.Navigation.NavMeshObstacleShape A constant.
Engine.Navigation.NavMeshObstacleShape = {}
---@param number integer
---@return any
function Engine.Navigation.NavMeshObstacleShape.FromInt(number) end

---@class Engine.Navigation.OffMeshLink: Engine.Component
---@field startTransform Engine.Transform
---@field endTransform Engine.Transform
---@field biDirectional boolean
---@field activated boolean
---@field area integer
Engine.Navigation.OffMeshLink = {}

---@class Engine.EventSystems
Engine.EventSystems = {}

---@class Engine.EventSystems.PointerEvent: Engine.EventSystems.EventData
---@field mouseId any A constant.
---@field pointerId integer
---@field position Vector2
---@field delta Vector2
---@field pressPosition Vector2
---@field scrollDelta Vector2
---@field clickCount integer
---@field clickTime number
---@field dragging boolean
---@field hoveredObject Engine.SceneObject
---@field pressedObject Engine.SceneObject
---@field draggedObject Engine.SceneObject
---@field hoverCamera Engine.Camera
---@field pressCamera Engine.Camera
Engine.EventSystems.PointerEvent = {}
---@return Engine.EventSystems.PointerEvent
function Engine.EventSystems.PointerEvent.New() end

---@class Engine.EventSystems.Widget: Engine.Component
---@field rectTransform Engine.RectTransform Read-only.
Engine.EventSystems.Widget = {}
---@return boolean
function Engine.EventSystems.Widget:IsActive() end

---@class Engine.EventSystems.Raycaster: Engine.EventSystems.Widget
---@field eventCamera Engine.Camera Read-only.
Engine.EventSystems.Raycaster = {}
---@param screenPoint Vector2
---@return Engine.SceneObject[]
function Engine.EventSystems.Raycaster:Raycast(screenPoint) end

---@class Engine.EventSystems.EventData: Engine.EventSystems.UsableEvent
---@field selectedObject Engine.SceneObject
Engine.EventSystems.EventData = {}

---@class Engine.EventSystems.UsableEvent
---@field used boolean Read-only.
Engine.EventSystems.UsableEvent = {}
function Engine.EventSystems.UsableEvent:Use() end
function Engine.EventSystems.UsableEvent:Reset() end

---@class Engine.Events
Engine.Events = {}
---@overload fun(callback: fun(), self?: table): EventAction
function Engine.Events.EventAction(...) end
---@overload fun(callback: fun(a: Engine.SceneManagement.Scene, b: Engine.SceneManagement.LoadSceneMode), self?: table): EventAction_Engine_SceneManagement_Scene_Engine_SceneManagement_LoadSceneMode
function Engine.Events.EventAction_Engine_SceneManagement_Scene_Engine_SceneManagement_LoadSceneMode(...) end
---@overload fun(callback: fun(a: Engine.SceneManagement.Scene), self?: table): EventAction_Engine_SceneManagement_Scene
function Engine.Events.EventAction_Engine_SceneManagement_Scene(...) end
---@overload fun(callback: fun(a: Engine.SceneManagement.Scene, b: Engine.SceneManagement.Scene), self?: table): EventAction_Engine_SceneManagement_Scene_Engine_SceneManagement_Scene
function Engine.Events.EventAction_Engine_SceneManagement_Scene_Engine_SceneManagement_Scene(...) end

---@class Engine.Profiler
Engine.Profiler = {}
---@param name string
function Engine.Profiler.BeginSample(name) end
function Engine.Profiler.EndSample() end
---@param name string
---@return number
function Engine.Profiler.SampleSeconds(name) end
---@param name string
---@return integer
function Engine.Profiler.SampleCount(name) end
---@return integer
function Engine.Profiler.GetTotalAllocatedMemoryLong() end
---@return integer
function Engine.Profiler.GetTotalReservedMemoryLong() end
---@return integer
function Engine.Profiler.GetTotalUnusedReservedMemoryLong() end

--- Registered when a script first requires "Engine.Animation" or meets an object of it.
---@class Engine.Animation: Engine.Component
---@field this any Read-only.
---@field isPlaying boolean Read-only.
---@field clip Engine.AnimationClip
---@field playAutomatically boolean
---@field wrapMode Engine.WrapMode
---@field animatePhysics boolean
---@field cullingType Engine.AnimationCullingType
Engine.Animation = {}
---@param mode? Engine.PlayMode
---@return boolean
---@overload fun(name: string, mode?: Engine.PlayMode): boolean
function Engine.Animation:Play(mode) end
---@param name string
---@param fadeLength? number
---@param mode? Engine.PlayMode
function Engine.Animation:CrossFade(name, fadeLength, mode) end
---@param name string
---@param targetWeight? number
---@param fadeLength? number
function Engine.Animation:Blend(name, targetWeight, fadeLength) end
---@param name string
---@param queue? Engine.QueueMode
---@param mode? Engine.PlayMode
---@return Engine.AnimationState
function Engine.Animation:PlayQueued(name, queue, mode) end
---@param name string
---@param fadeLength? number
---@param queue? Engine.QueueMode
---@param mode? Engine.PlayMode
---@return Engine.AnimationState
function Engine.Animation:CrossFadeQueued(name, fadeLength, queue, mode) end
---@overload fun(name: string)
function Engine.Animation:Stop() end
---@overload fun(name: string)
function Engine.Animation:Rewind() end
function Engine.Animation:Sample() end
---@param name string
---@return boolean
function Engine.Animation:IsPlaying(name) end
---@param clip Engine.AnimationClip
---@param name string
function Engine.Animation:AddClip(clip, name) end
---@param name string
---@overload fun(clip: Engine.AnimationClip)
function Engine.Animation:RemoveClip(name) end
---@return integer
function Engine.Animation:GetClipCount() end
---@param name string
---@return Engine.AnimationState
function Engine.Animation:GetState(name) end
---@param name string
---@return Engine.AnimationState
function Engine.Animation:get_Item(name) end

---@class Engine.PlayMode
---@field StopSameLayer Engine.PlayMode A constant.
---@field StopAll Engine.PlayMode A constant.
Engine.PlayMode = {}
---@param number integer
---@return any
function Engine.PlayMode.FromInt(number) end

---@class Engine.AnimationCullingType
---@field AlwaysAnimate Engine.AnimationCullingType A constant.
---@field BasedOnRenderers Engine.AnimationCullingType A constant.
Engine.AnimationCullingType = {}
---@param number integer
---@return any
function Engine.AnimationCullingType.FromInt(number) end

--- Registered when a script first requires "Engine.AnimationClip" or meets an object of it.
---@class Engine.AnimationClip: Engine.EngineObject
---@field length number Read-only.
---@field frameRate number
---@field wrapMode Engine.WrapMode
---@field legacy boolean
---@field isLooping boolean Read-only.
---@field empty boolean Read-only.
Engine.AnimationClip = {}
---@return Engine.AnimationClip
function Engine.AnimationClip.New() end
---@param path string
---@param type string
---@param property string
---@param curve AnimationCurve
function Engine.AnimationClip:SetCurve(path, type, property, curve) end
function Engine.AnimationClip:ClearCurves() end
---@param root Engine.SceneObject
---@param time number
function Engine.AnimationClip:SampleAnimation(root, time) end

--- Registered when a script first requires "Engine.AnimationState" or meets an object of it.
---@class Engine.AnimationState: Engine.TrackedReference
---@field enabled boolean
---@field weight number
---@field speed number
---@field time number
---@field normalizedTime number
---@field length number Read-only.
---@field wrapMode Engine.WrapMode
---@field layer integer
---@field name string Read-only.
---@field clip Engine.AnimationClip Read-only.
Engine.AnimationState = {}

--- Registered when a script first requires "Engine.AvatarMask" or meets an object of it.
---@class Engine.AvatarMask: Engine.EngineObject
---@field transformCount integer Read-only.
Engine.AvatarMask = {}
---@return Engine.AvatarMask
function Engine.AvatarMask.New() end
---@param path string
---@param active? boolean
function Engine.AvatarMask:AddTransformPath(path, active) end
---@param index integer
---@return string
function Engine.AvatarMask:GetTransformPath(index) end
---@param index integer
---@return boolean
function Engine.AvatarMask:GetTransformActive(index) end
---@param index integer
---@param active boolean
function Engine.AvatarMask:SetTransformActive(index, active) end

--- Registered when a script first requires "Engine.BoxCollider" or meets an object of it.
---@class Engine.BoxCollider: Engine.Collider
---@field center Vector3
---@field size Vector3
Engine.BoxCollider = {}

--- Registered when a script first requires "Engine.CapsuleCollider" or meets an object of it.
---@class Engine.CapsuleCollider: Engine.Collider
---@field center Vector3
---@field radius number
---@field height number
---@field direction integer
Engine.CapsuleCollider = {}

--- Registered when a script first requires "Engine.CharacterController" or meets an object of it.
---@class Engine.CharacterController: Engine.Collider
---@field isGrounded boolean Read-only.
---@field collisionFlags Engine.CollisionFlags Read-only.
---@field velocity Vector3 Read-only.
---@field center Vector3
---@field radius number
---@field height number
---@field slopeLimit number
---@field stepOffset number
---@field skinWidth number
---@field minMoveDistance number
Engine.CharacterController = {}
---@param motion Vector3
---@return Engine.CollisionFlags
function Engine.CharacterController:Move(motion) end
---@param speed Vector3
---@return boolean
function Engine.CharacterController:SimpleMove(speed) end

--- Registered when a script first requires "Engine.MeshCollider" or meets an object of it.
---@class Engine.MeshCollider: Engine.Collider
---@field sharedMesh Mesh
---@field convex boolean
Engine.MeshCollider = {}

--- Registered when a script first requires "Engine.MeshFilter" or meets an object of it.
---@class Engine.MeshFilter: Engine.Component
---@field sharedMesh Mesh
---@field mesh Mesh
Engine.MeshFilter = {}

--- Registered when a script first requires "Engine.MeshRenderer" or meets an object of it.
---@class Engine.MeshRenderer: Engine.Renderer
---@field isPartOfStaticBatch boolean Read-only.
Engine.MeshRenderer = {}

--- Registered when a script first requires "Engine.RenderTexture" or meets an object of it.
---@class Engine.RenderTexture: Engine.Texture
---@field format Engine.RenderTextureFormat Read-only.
---@field depth integer Read-only.
---@field isCreated boolean Read-only.
---@field active Engine.RenderTexture
Engine.RenderTexture = {}
---@param width integer
---@param height integer
---@param depthBits integer
---@return Engine.RenderTexture
---@overload fun(width: integer, height: integer, depthBits: integer, format: Engine.RenderTextureFormat): Engine.RenderTexture
function Engine.RenderTexture.New(width, height, depthBits) end
---@param descriptor RenderTextureDescriptor
---@return Engine.RenderTexture
---@overload fun(width: integer, height: integer, depthBits?: integer, format?: Engine.RenderTextureFormat): Engine.RenderTexture
function Engine.RenderTexture.GetTemporary(descriptor) end
function Engine.RenderTexture:ReleaseTemporary() end
function Engine.RenderTexture:Create() end
function Engine.RenderTexture:Release() end

---@class Engine.RenderTextureFormat
---@field RGBA32 Engine.RenderTextureFormat A constant.
---@field RGBAHalf Engine.RenderTextureFormat A constant.
---@field R8 Engine.RenderTextureFormat A constant.
---@field RFloat Engine.RenderTextureFormat A constant.
---@field Depth Engine.RenderTextureFormat A constant.
---@field ShadowMap Engine.RenderTextureFormat A constant.
Engine.RenderTextureFormat = {}
---@param number integer
---@return any
function Engine.RenderTextureFormat.FromInt(number) end

--- Registered when a script first requires "Engine.RigidBody" or meets an object of it.
---@class Engine.RigidBody: Engine.Component
---@field mass number
---@field isKinematic boolean
---@field velocity Vector3
---@field angularVelocity Vector3
---@field position Vector3
---@field rotation Quaternion
---@field useGravity boolean
---@field drag number
---@field angularDrag number
---@field sleepThreshold number
Engine.RigidBody = {}
---@param force Vector3
---@param mode? Engine.ForceMode
function Engine.RigidBody:AddForce(force, mode) end
---@param torque Vector3
---@param mode? Engine.ForceMode
function Engine.RigidBody:AddTorque(torque, mode) end
---@param force Vector3
---@param position Vector3
---@param mode? Engine.ForceMode
function Engine.RigidBody:AddForceAtPosition(force, position, mode) end
---@param position Vector3
function Engine.RigidBody:MovePosition(position) end
---@param rotation Quaternion
function Engine.RigidBody:MoveRotation(rotation) end
---@return boolean
function Engine.RigidBody:IsSleeping() end
function Engine.RigidBody:Sleep() end
function Engine.RigidBody:WakeUp() end

--- Registered when a script first requires "Engine.SphereCollider" or meets an object of it.
---@class Engine.SphereCollider: Engine.Collider
---@field center Vector3
---@field radius number
Engine.SphereCollider = {}
