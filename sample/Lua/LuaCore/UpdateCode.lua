-- The update step. A real game compares its scripts with the server's here and downloads what is newer
-- into the cache; the sample has nothing to fetch, so it lets one frame pass and starts the game.

function StartUpdate(code, isFirst)
    print("StartUpdate", code, isFirst)
    local frames = 0
    LuaClient_UpdateCodeUpdate(function()
        frames = frames + 1
        if frames < 2 then return end
        -- The resources of this version are complete, so the next launch is not a new application.
        AssetLoaderManager.WriteResVersionMd5()
        LuaClient_UpdateCallBack(0)
    end)
end
