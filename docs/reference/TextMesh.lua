---@meta TextMesh

---@class TextMesh
TextMesh = {}

---@class TextMesh.TextMeshLabel: TextMesh.TextMeshBase
TextMesh.TextMeshLabel = {}

---@class TextMesh.TextMeshBase: Engine.UI.Text
---@field maxVisibleCharacters integer
---@field characterCount integer Read-only.
TextMesh.TextMeshBase = {}
