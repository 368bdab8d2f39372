---@meta Json

---@class Json
Json = {}
