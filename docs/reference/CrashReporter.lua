---@meta CrashReporter

---@class CrashReporter
CrashReporter = {}
---@overload fun(callback: fun(a: string, b: string, c: Engine.LogType), self?: table): LogCallback
function CrashReporter.LogCallback(...) end
