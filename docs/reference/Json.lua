---@meta Json

---@class Json
Json = {}

---@class Json.JsonNode
---@field Count integer Read-only.
---@field Value string
Json.JsonNode = {}
---@param a string
---@return Json.JsonNode
function Json.JsonNode.Parse(a) end
---@param a string
---@return Json.JsonNode
function Json.JsonNode:Child(a) end
---@param a integer
---@return Json.JsonNode
function Json.JsonNode:ChildAt(a) end
---@param a string
---@param b Json.JsonNode
function Json.JsonNode:SetChild(a, b) end
---@param a string
---@param b string
function Json.JsonNode:SetChildText(a, b) end
---@return integer
function Json.JsonNode:AsInt() end
---@return number
function Json.JsonNode:AsNumber() end
---@param a? string
---@return string
function Json.JsonNode:ToText(a) end

---@class Json.JsonObject: Json.JsonNode
---@field Keys string[] Read-only.
Json.JsonObject = {}
---@param a string
---@return boolean
function Json.JsonObject:Contains(a) end
---@return Json.JsonObject
function Json.JsonObject.New() end

---@class Json.JsonArray: Json.JsonNode
Json.JsonArray = {}
---@param a Json.JsonNode
function Json.JsonArray:Add(a) end
---@param a string
function Json.JsonArray:AddText(a) end
---@return Json.JsonArray
function Json.JsonArray.New() end
