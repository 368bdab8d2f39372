local Color, AddConstants, properties = require "zorb.Vector" ("Color", "r", "g", "b", "a")

local New, Set = Color.New, Color.Set

-- Opaque unless told otherwise.
function Color.New(r, g, b, a) return New(r, g, b, a or 1) end
function Color.Set(color, r, g, b, a) return Set(color, r, g, b, a or 1) end

AddConstants {
    clear = { 0, 0, 0, 0 }, white = { 1, 1, 1 }, black = { 0, 0, 0 }, gray = { 0.5, 0.5, 0.5 },
    red = { 1, 0, 0 }, green = { 0, 1, 0 }, blue = { 0, 0, 1 },
    yellow = { 1, 1, 0 }, cyan = { 0, 1, 1 }, magenta = { 1, 0, 1 },
}

function properties.grayscale(color)
    return 0.299 * color.r + 0.587 * color.g + 0.114 * color.b
end

-- Hue, saturation and value run from 0 to 1.
function Color.HSVToRGB(hue, saturation, value)
    local function Channel(offset)
        local sector = (offset + hue * 6) % 6
        return value * (1 - saturation * math.max(0, math.min(sector, 4 - sector, 1)))
    end
    return Color.New(Channel(5), Channel(3), Channel(1))
end

return Color
