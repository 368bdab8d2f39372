-- The HUD over the courtyard: who plays, a column of actions on the right, and the two restarts.

local Ui = require("Game.Ui")
local World = require("Game.World")
local Quests = require("Game.Quests")
local Chat = require("Game.Chat")
local Version = require("Version")

local Hud = {}

local hud
local panels = {}
local errors = 0

local function Label(player)
    local text = string.format("<b>%s</b>   <color=#9aa3b5>scripts %d</color>", player, Version.scripts)
    if errors > 0 then text = text .. string.format("   <color=#ff6b6b>%d errors, see the log</color>", errors) end
    return text
end

-- One panel at a time beside the actions; a second press closes it.
local function Toggle(name, open)
    for other, panel in pairs(panels) do
        Engine.SceneObject.Destroy(panel)
        panels[other] = nil
        if other == name then return false end
    end
    panels[name] = open()
    return true
end

--- Opens the HUD under the root for the player.
function Hud.Open(root, player)
    hud = Ui.Open("Hud", root)
    local label = Ui.Text(hud, "Player/Label")
    label.text = Label(player)
    Hud.Refresh = function() label.text = Label(player) end

    local actions = Ui.Find(hud, "Actions")
    local state = World.State()
    Ui.Button(actions, "Day", function() World.SetHour(12) end)
    Ui.Button(actions, "Night", function() World.SetHour(0.5) end)
    Ui.Switch(actions, "Rain", state.raining, World.SetRain)
    Ui.Switch(actions, "Effects", state.effects, World.SetEffects)
    Ui.Button(actions, "Shatter", function() World.Shatter() end)
    Ui.Button(actions, "Cutscene", function()
        hud:SetActive(false)
        World.PlayCutscene(function() hud:SetActive(true) end)
    end)
    local quests, chat
    local function Show(name, open)
        Toggle(name, open)
        Ui.SetLit(quests, panels.quests ~= nil)
        Ui.SetLit(chat, panels.chat ~= nil)
    end
    quests = Ui.Button(actions, "Quests", function() Show("quests", function() return Quests.Open(hud) end) end)
    chat = Ui.Button(actions, "Chat", function() Show("chat", function() return Chat.Open(hud, player) end) end)
    Ui.SetLit(quests, false)
    Ui.SetLit(chat, false)
    -- The log viewer's own button opens its window.
    Ui.Switch(actions, "Log", false, function(on) ZorbUtils.OpenReporter(on) end)

    local system = Ui.Find(hud, "System")
    Ui.Button(system, "Reload scripts", function() ZorbUtils.RestartLuaClient() end)
    Ui.Button(system, "Restart game", function() ZorbUtils.RestartGame() end)
end

--- Counts an error that the host reported; the player label shows how many came.
function Hud.CountError()
    errors = errors + 1
    if Hud.Refresh then Hud.Refresh() end
end

return Hud
