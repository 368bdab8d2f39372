---@meta Skeletal2D

---@class Skeletal2D
Skeletal2D = {}

--- Registered, but not available in this build: using it raises an error.
---@class Skeletal2D.Skeleton
Skeletal2D.Skeleton = {}

--- Registered, but not available in this build: using it raises an error.
---@class Skeletal2D.Bone
Skeletal2D.Bone = {}

--- Registered, but not available in this build: using it raises an error.
---@class Skeletal2D.AnimationState
Skeletal2D.AnimationState = {}
---@overload fun(callback: fun(a: Skeletal2D.TrackEntry), self?: table): TrackEntryCallback
function Skeletal2D.AnimationState.TrackEntryCallback(...) end
---@overload fun(callback: fun(a: Skeletal2D.TrackEntry, b: AnimationEvent), self?: table): TrackEntryEventCallback
function Skeletal2D.AnimationState.TrackEntryEventCallback(...) end

--- Registered, but not available in this build: using it raises an error.
---@class Skeletal2D.TrackEntry
Skeletal2D.TrackEntry = {}

---@class Skeletal2D.Components
Skeletal2D.Components = {}
---@overload fun(callback: fun(a: SkeletonAnimation), self?: table): UpdateBonesCallback
function Skeletal2D.Components.UpdateBonesCallback(...) end
---@overload fun(callback: fun(a: MeshGeneratorBuffers), self?: table): MeshGeneratorCallback
function Skeletal2D.Components.MeshGeneratorCallback(...) end

--- Registered, but not available in this build: using it raises an error.
---@class Skeletal2D.Components.SkeletonPlayer
Skeletal2D.Components.SkeletonPlayer = {}

--- Registered, but not available in this build: using it raises an error.
---@class Skeletal2D.Components.SkeletonRenderer
Skeletal2D.Components.SkeletonRenderer = {}
---@overload fun(callback: fun(a: RendererInstruction), self?: table): InstructionCallback
function Skeletal2D.Components.SkeletonRenderer.InstructionCallback(...) end
---@overload fun(callback: fun(a: Skeletal2D.Components.SkeletonRenderer), self?: table): RendererCallback
function Skeletal2D.Components.SkeletonRenderer.RendererCallback(...) end

--- Registered, but not available in this build: using it raises an error.
---@class Skeletal2D.Components.SkeletonGraphic
Skeletal2D.Components.SkeletonGraphic = {}
---@overload fun(callback: fun(a: Skeletal2D.Components.SkeletonGraphic), self?: table): GraphicCallback
function Skeletal2D.Components.SkeletonGraphic.GraphicCallback(...) end

--- Registered, but not available in this build: using it raises an error.
---@class Skeletal2D.Components.SkeletonAsset
Skeletal2D.Components.SkeletonAsset = {}

--- Registered, but not available in this build: using it raises an error.
---@class Skeletal2D.Components.SkeletonAtlas
Skeletal2D.Components.SkeletonAtlas = {}

--- Registered, but not available in this build: using it raises an error.
---@class Skeletal2D.Components.BoneTracker
Skeletal2D.Components.BoneTracker = {}
