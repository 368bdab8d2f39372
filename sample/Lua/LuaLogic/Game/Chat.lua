-- The chat panel: lines with emoji codes such as {smile}, drawn from the emoji atlas, and a line to type.

local Ui = require("Game.Ui")

local Chat = {}

local shown = 5
local history = {
    "<color=#f9b852>[World]</color> Mira: good morning {sun}",
    "<color=#7fdbff>[Guild]</color> Taro: the crate by the plaza is fragile {star}",
    "<color=#ff8fa3>[Party]</color> 阿狸: 我们在喷泉见 {heart}",
}

local function Line(panel, text)
    local lines = Ui.Find(panel, "Lines")
    local line = Engine.SceneObject.New("Line")
    line.layer = lines.layer
    line.transform:SetParent(lines.transform, false)
    local label = line:AddComponent(EmojiText)
    label.emojiInfoLoader = Engine.Resources.Load("Emoji.asset")
    label.material = Engine.Resources.Load("EmojiText.material")
    label.fontSize = 19
    label.text = text
    line:GetComponent(Engine.RectTransform).sizeDelta = Vector2.New(532, 30)
    -- Destroying takes effect at the end of the frame, so the oldest are counted off by index.
    for index = 0, lines.transform.childCount - shown - 1 do
        Engine.SceneObject.Destroy(lines.transform:GetChild(index).sceneObject)
    end
end

--- Opens the panel under the root, with the talk so far; gives it.
function Chat.Open(root, player)
    local panel = Ui.Open("Chat", root)
    for _, text in ipairs(history) do Line(panel, text) end
    local input = Ui.Find(panel, "Input"):GetComponent(Engine.UI.InputField)
    local function Send()
        local text = input.text
        if text == "" then return end
        -- A player's text is shown as typed: tags in it are not the game's to draw.
        text = string.format("<color=#9be564>[Me]</color> %s: %s", player, (text:gsub("<", "‹")))
        table.insert(history, text)
        Line(panel, text)
        input.text = ""
        print("Chat:", text)
    end
    Ui.Fill(Ui.Button(Ui.Find(panel, "Send"), "Send", Send))
    return panel
end

return Chat
