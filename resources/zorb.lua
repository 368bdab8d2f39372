-- The start script: it runs before any other. A game may bring a "zorb.lua" of its own, which can require
-- the same modules. The host looks for these globals afterwards.

Vector2 = require "zorb.Vector2"
Vector3 = require "zorb.Vector3"
Vector4 = require "zorb.Vector4"
Quaternion = require "zorb.Quaternion"
Color = require "zorb.Color"
Ray = require "zorb.Ray"
Bounds = require "zorb.Bounds"
LayerMask = require "zorb.LayerMask"

Frame = require "zorb.Frame"
Tasks = require "zorb.Tasks"

-- The host hands over 64-bit integers as plain numbers where that is exact, and else as LuaJIT's own.
local native = require "zorb.native"
Int64 = { New = native.ToInt64, ToString = native.Int64Text }
