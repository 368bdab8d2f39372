-- The sample game: the courtyard opens behind the login, and the HUD comes once someone is signed in.
-- The host calls Main when the update step is done.

local Version = require("Version")
local World = require("Game.World")
local Login = require("Game.Login")
local Hud = require("Game.Hud")

-- What the scripts put on the screen hangs below this, so that a restart of the scripts takes it away.
local root

function Main()
    print("Main", Engine.Application.productName, "scripts", Version.scripts)
    ZorbUtils.DestoryRepairClientView()  -- the start screen's repair button has done its part
    -- The log viewer comes up with the game, its button hidden, so that it holds the whole log when the
    -- HUD's button shows it.
    ZorbUtils.OpenReporter(true)
    ZorbUtils.OpenReporter(false)
    World.Open(function()
        root = Engine.SceneObject.New("Game UI")
        Login.Show(root, function(player)
            print("Main: playing as", player)
            Hud.Open(root, player)
        end)
    end)
end

function Zorb_ShowError(text)
    Hud.CountError()
end

function OnApplicationQuit()
    if root and not ZorbUtils.IsNull(root) then Engine.SceneObject.Destroy(root) end
    print("OnApplicationQuit after", Engine.Time.frameCount, "frames")
end
