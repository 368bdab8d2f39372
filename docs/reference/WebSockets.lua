---@meta WebSockets

---@class WebSockets
WebSockets = {}

---@class WebSockets.LuaWebSocket
---@field _VERSION any A constant.
---@field onConnected fun(a: integer)
---@field onMessage fun(a: string)
---@field onError fun(a: string)
---@field printDebugLog boolean
WebSockets.LuaWebSocket = {}
---@return string
function WebSockets.LuaWebSocket:GetBuffer() end
---@param a string
function WebSockets.LuaWebSocket:ConnectServer(a) end
---@param a string
function WebSockets.LuaWebSocket:SendMessage(a) end
---@param a string
function WebSockets.LuaWebSocket:SendMessageByText(a) end
function WebSockets.LuaWebSocket:Close() end
---@return WebSockets.LuaWebSocket
function WebSockets.LuaWebSocket.New() end
