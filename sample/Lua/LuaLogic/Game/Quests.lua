-- The quest log: a recycling list of a hundred rows, of which only the few in view are ever made.

local Ui = require("Game.Ui")

local Quests = {}

local places = {"the well", "the old gate", "the orchard", "the watchtower", "the mill", "the shrine"}
local deeds = {"Find a lost lantern near", "Guard the path to", "Bring water to", "Chase the crows from",
               "Light the fires at", "Count the stones of"}

local function Title(row)
    local deed = deeds[row % #deeds + 1]
    local place = places[math.floor(row / #deeds) % #places + 1]
    return string.format("<color=#f9b852>%03d</color>  %s %s", row + 1, deed, place)
end

--- Opens the panel under the root; gives it.
function Quests.Open(root)
    local panel = Ui.Open("Quests", root)
    local list = Ui.Find(panel, "Scroll/View/Rows"):GetComponent(UIWrapContent)
    list:SetCellSize(396, 52)
    list:SetSpacingSize(0, 0)
    list:InitRenderList(Ui.Find(panel, "Scroll/View/Row"))
    list:SetOnInitializeItem(function(cell, row)
        Ui.Text(cell, "Label").text = Title(row)
    end)
    list:SetMaxIndex(100)
    return panel
end

return Quests
