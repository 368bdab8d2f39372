-- The update step. It asks the update server which script version is newest; when that is newer than the
-- scripts running now, it downloads the new core bundle into the cache, with a progress bar, and restarts
-- the scripts on it. Without a server ("updateUrl" in gamesetting.json is empty) the packaged scripts play.

local Version = require("Version")

local loading  -- the loading screen, made by StartUpdate
local progress = 0  -- what the bar shows, from 0 to 1
local target = 0  -- what it moves towards
local status = ""
local onFull  -- called once the bar is full

local function Child(path, class)
    return loading.transform:Find(path):GetComponent(class)
end

local function Show(share, text)
    target = math.max(target, share)
    if text and text ~= status then
        status = text
        Child("Status", Engine.UI.Text).text = text
        print("Update:", text)
    end
end

-- Once a frame: the bar eases towards its target, and the step goes on once it is full.
local function Tick()
    progress = math.min(target, progress + math.max(0.02, (target - progress) * 0.25))
    Child("Bar/Fill", Engine.UI.Image).fillAmount = progress
    if progress >= 1 and onFull then
        local next = onFull
        onFull = nil
        next()
    end
end

local function Play()
    -- The resources of this version are complete, so the next launch is not a new application.
    AssetLoaderManager.WriteResVersionMd5()
    Engine.SceneObject.Destroy(loading)
    LuaClient_UpdateCallBack(0)
end

local function PlayPackaged(reason)
    Show(1, reason)
    onFull = Play
end

-- The server's version.txt: the script version, the bundle's MD5 and its size in bytes.
local function ParseVersion(text)
    local scripts, md5, size = tostring(text):match("^%s*(%d+)%s+(%x+)%s+(%d+)")
    if not scripts then return nil end
    return {scripts = tonumber(scripts), md5 = md5:lower(), size = tonumber(size)}
end

-- The bundle is written under a temporary name and takes the cache copy's place only once its MD5 holds,
-- so that a broken download never becomes the scripts of the next launch.
local function Download(url, remote)
    local cache = AssetLoaderManager.GetBasePath("Cache") .. AssetLoaderManager.UpdateAssetPath
    local partial = cache .. ".download"
    local received = 0
    Show(0.1, string.format("Downloading scripts %d", remote.scripts))
    HttpRequest.UpdateRes(url .. "/lua_core.asset", partial, function(code, text, delta)
        if code == 0 then
            received = received + delta
            Show(0.1 + 0.85 * math.min(1, received / math.max(1, remote.size)))
            return
        end
        if code ~= 1 or not os.rename(partial, cache) then
            os.remove(partial)
            PlayPackaged("The download failed; playing the scripts at hand")
            return
        end
        Show(1, string.format("Scripts %d are in; restarting them", remote.scripts))
        onFull = function()
            AssetLoaderManager.WriteResVersionMd5()
            AssetLoaderManager.IsNewApp = false
            Engine.SceneObject.Destroy(loading)
            LuaClient_UpdateCallBack(1)
        end
    end, true, remote.md5)
end

function StartUpdate(code, isFirst)
    print("StartUpdate", code, isFirst, "scripts", Version.scripts)
    loading = Engine.Resources.Load("Loading.template"):Instantiate()
    progress, target, status, onFull = 0, 0, "", nil
    LuaClient_UpdateCodeUpdate(Tick)

    local url = ZorbUtils.GetGameSettingData("updateUrl")
    if url == "" then
        PlayPackaged("No update server is set; playing the packaged scripts")
        return
    end
    Show(0.05, "Checking for updates")
    HttpRequest.Get(url .. "/version.txt", function(result, text)
        if result == 0 then return end
        local remote = result == 1 and ParseVersion(text)
        if not remote then
            PlayPackaged("The update server did not answer; playing the scripts at hand")
        elseif remote.scripts > Version.scripts then
            Download(url, remote)
        else
            PlayPackaged(string.format("Scripts %d are the newest", Version.scripts))
        end
    end)
end
