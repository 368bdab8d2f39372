---@meta TextMesh

---@class TextMesh
TextMesh = {}
