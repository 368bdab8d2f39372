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
---@param address string
function WebSockets.LuaWebSocket:ConnectServer(address) end
---@param data string
function WebSockets.LuaWebSocket:SendMessage(data) end
---@param text string
function WebSockets.LuaWebSocket:SendMessageByText(text) end
function WebSockets.LuaWebSocket:Close() end
---@return WebSockets.LuaWebSocket
function WebSockets.LuaWebSocket.New() end
