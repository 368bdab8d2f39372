---@meta Json

---@class Json
Json = {}

---@class Json.JsonNode
---@field Count integer Read-only.
---@field Value string
Json.JsonNode = {}
---@param text string
---@return Json.JsonNode
function Json.JsonNode.Parse(text) end
---@param key string
---@return Json.JsonNode
function Json.JsonNode:Child(key) end
---@param index integer
---@return Json.JsonNode
function Json.JsonNode:ChildAt(index) end
---@param key string
---@param child Json.JsonNode
function Json.JsonNode:SetChild(key, child) end
---@param key string
---@param text string
function Json.JsonNode:SetChildText(key, text) end
---@return integer
function Json.JsonNode:AsInt() end
---@return number
function Json.JsonNode:AsNumber() end
---@param prefix? string
---@return string
function Json.JsonNode:ToText(prefix) end

---@class Json.JsonObject: Json.JsonNode
---@field Keys string[] Read-only.
Json.JsonObject = {}
---@param key string
---@return boolean
function Json.JsonObject:Contains(key) end
---@return Json.JsonObject
function Json.JsonObject.New() end

---@class Json.JsonArray: Json.JsonNode
Json.JsonArray = {}
---@param element Json.JsonNode
function Json.JsonArray:Add(element) end
---@param text string
function Json.JsonArray:AddText(text) end
---@return Json.JsonArray
function Json.JsonArray.New() end
