local Vector4, AddConstants = require "zorb.Vector" ("Vector4", "x", "y", "z", "w")

AddConstants { zero = { 0, 0, 0, 0 }, one = { 1, 1, 1, 1 } }

return Vector4
