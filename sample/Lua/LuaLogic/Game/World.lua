-- The courtyard: its scene, the hero who walks round the plaza with a blade that leaves a trail, the time
-- of day and the weather, the camera's effects, a crate to shatter and the cutscene.

local Ui = require("Game.Ui")

local World = {}

local centre = Vector3.New(0, 0, 1.5)
local radius = 2.6
local pace = 0.45  -- radians a second
local hero, blade, angle
local crate
local hour, raining, effects = 10, false, false

-- The sky dome keeps its own hour and rain; the weather of the camera's sky model drives the rest.
local function Sky()
    return Engine.SceneObject.Find("Sky"):GetComponent("SkyManager")
end

local function Place()
    local position = Vector3.New(centre.x + math.sin(angle) * radius, 0, centre.z + math.cos(angle) * radius)
    hero.transform.position = position
    -- Facing along the circle, anticlockwise seen from above.
    hero.transform.rotation = Quaternion.Euler(0, math.deg(angle) - 90, 0)
end

local function Walk(deltaTime)
    if not hero or ZorbUtils.IsNull(hero) then return end
    angle = angle + pace * deltaTime
    Place()
    -- The blade swings to and fro as he walks, and its trail draws the arcs.
    blade.transform.localRotation = Quaternion.Euler(math.sin(angle * 11) * 75, 0, 0)
end

local function Dress()
    hero = Engine.SceneObject.Find("Hero")
    local body = hero:GetComponentInChildren(Engine.SkinnedMeshRenderer)
    body.sharedMaterial = Engine.Resources.Load("Hero.material")
    local animation = hero:GetComponent(Engine.Animation)
    animation.wrapMode = Engine.WrapMode.Loop
    animation:Play("Walk")
    -- The blade sits in the hand at the end of the raised arm; its trail follows the walk.
    local arm = hero.transform:Find("Character/Hips/Spine/ArmL")
    blade = Ui.Open("Blade", arm.sceneObject)
    angle = 0
    Place()
end

--- Loads the scene; calls onReady once it is open and dressed.
function World.Open(onReady)
    local scenes = Engine.SceneManagement.SceneManager
    local function Loaded(scene)
        if scene.name ~= "World" then return end
        scenes.sceneLoaded = scenes.sceneLoaded - Loaded
        print("World: open at frame", Engine.Time.frameCount)
        Dress()
        crate = Engine.SceneObject.Find("Crate")
        World.SetHour(hour)
        Frame.onUpdate:Add(Walk)
        onReady()
    end
    scenes.sceneLoaded = scenes.sceneLoaded + Loaded
    scenes.LoadScene("World", Engine.SceneManagement.LoadSceneMode.Single)
end

--- Hours from 0 to 24: the sky, the sun and the ambient light follow.
function World.SetHour(value)
    hour = value
    ZorbUtils.UpdateTimeLine(hour)
    Sky().Timeline = hour
    local night = hour < 6 or hour > 19
    Engine.RenderSettings.ambientLight = night and Color.New(0.08, 0.1, 0.18, 1) or Color.New(0.42, 0.44, 0.5, 1)
    print("World: the hour is", hour)
end

function World.SetRain(on)
    raining = on
    if on then ZorbUtils.UpdateRain(0.8) else ZorbUtils.StopRain() end
    Sky().m_RainIntensity = on and 0.6 or 0
    print("World: rain", on)
end

--- Bloom and a vignette.
function World.SetEffects(on)
    effects = on
    local post = PostProcessingAgent.postProcessingBehaviour
    PostProcessingAgent.SetBloomEffect(on, 1, 2, 1.1, 0.5)
    PostProcessingAgent.ShowBloomEffect(on)
    local vignette = post.screenVignetteSettings
    vignette.enabled = on
    post.screenVignetteSettings = vignette
    post:ShowScreenVignetteEffect(on)
    print("World: effects", on)
end

--- Breaks the crate into flying pieces; a new one stands there once they are gone.
function World.Shatter()
    if not crate or ZorbUtils.IsNull(crate) then return end
    local broken = crate
    crate = nil
    ZorbUtils.Shatter(broken, function()
        Engine.SceneObject.Destroy(broken)
        print("World: the crate shattered")
        Tasks.Start(function()
            Tasks.WaitSeconds(3.2)
            crate = Ui.Open("Crate")
            print("World: a new crate stands")
        end)
    end, 1, 1, 3)
end

--- Plays the intro cutscene; onEnd is called when it is over.
function World.PlayCutscene(onEnd)
    local cutscene = Engine.SceneObject.Find("Intro"):GetComponent("Cutscene")
    print("World: the cutscene starts")
    cutscene:Play(function()
        print("World: the cutscene has ended")
        onEnd()
    end)
end

function World.State()
    return {hour = hour, raining = raining, effects = effects}
end

return World
