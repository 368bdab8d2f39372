-- The game. The host calls Main once the update step is done.

local frames = 0

function Main()
    print("Main", Engine.Application.productName, Engine.Application.version)
    local scenes = Engine.SceneManagement
    scenes.SceneManager.LoadScene("World", scenes.LoadSceneMode.Additive)
    local world = Engine.SceneObject.New("World")
    world.transform.position = Vector3.New(0, 1, -10)
    print("World at", world.transform.position.z)
    Frame.onUpdate:Add(function(deltaTime)
        frames = frames + 1
        local crate = Engine.SceneObject.Find("Crate")
        if crate then crate.transform:Rotate(0, 45 * deltaTime, 0) end
    end)
end

function Zorb_ShowError(text)
    print("Zorb_ShowError", text)
end

function OnApplicationQuit()
    print("OnApplicationQuit after", frames, "frames")
end
