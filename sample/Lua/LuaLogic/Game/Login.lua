-- The login screen: signs in through the publisher's SDK. Without a publisher (a desktop run without
-- --sandbox-publisher) it says why and offers to play as a guest.

local Ui = require("Game.Ui")

local Login = {}

--- Shows the screen under the root; calls onDone with the account name once someone is signed in.
function Login.Show(root, onDone)
    local screen = Ui.Open("Login", root)
    local status = Ui.Text(screen, "Card/Status")
    local buttons = Ui.Find(screen, "Card/Buttons")
    local sdk = PlatformSdkManager.PFSM_GetInstance()

    -- A second tap while the publisher answers the first would sign in twice.
    local signingIn, done = false, false
    local function Finish(account)
        if done then return end
        done = true
        Engine.SceneObject.Destroy(screen)
        onDone(account)
    end

    local guestOffered = false
    local function OfferGuest()
        if guestOffered then return end
        guestOffered = true
        Ui.Button(buttons, "Play as guest", function() Finish("Guest") end)
    end

    sdk:PFSM_SetCallBack(function(event, ...)
        if done then return end  -- the screen has gone; the game has no use for later answers
        if event == "initSucc" then
            sdk:PFSM_DoLogin()
        elseif event == "loginSucc" then
            local uid, _, account = ...  -- the token stays out of the log
            print("Login:", uid)
            Finish(account ~= "" and account or uid)
        elseif event:find("Failure$") then
            local code, message = ...
            print("Login:", event, code)
            signingIn = false
            status.text = tostring(message)
            OfferGuest()
        end
    end)

    Ui.Button(buttons, "Log in", function()
        if signingIn or done then return end
        signingIn = true
        status.text = "Signing in…"
        sdk:PFSM_Init()
    end)
end

return Login
