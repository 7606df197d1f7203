-- The scene: the stage template from the game's bundle, its marker with tweens, a flag loaded in the
-- background, and a small world map whose unlocked blocks are outlined.
local tuning = require("game.tuning")

local M = {}

local root, marker, world, samples

function M.build()
    local request = ResourceManager.Load("Prefab/Stage.prefab.json", GameObject.__id)
    root = request:Instantiate()
    print("demo: made " .. root.name .. " from " .. request.Name)

    local actor = root.transform:Find("Marker"):GetComponent(ActorBehaviour.__id)
    marker = actor.gameObject
    print("demo: the marker keeps its " .. actor:Find("Body").name .. " under \"Body\"")

    Tween.MoveTo(marker, Vector3(0, 1, 0), tuning.moveSeconds, false,
        Delegate.OnTweenCompletedFunc(function(complete)
            print("demo: marker arrived at " .. tostring(marker.transform.position) .. ", complete=" .. tostring(complete))
        end))
    Tween.FadeTo(marker, 0.25, tuning.fadeSeconds, "_Color",
        Delegate.OnTweenCompletedFunc(function(complete)
            print("demo: marker faded, complete=" .. tostring(complete))
        end))

    ResourceManager.LoadAsync("Prefab/Flag.prefab.json",
        Delegate.OnResourceRequestLoadedCallback(function(flagRequest)
            local flag = flagRequest:Instantiate(root.transform)
            print("demo: " .. flag.name .. " loaded in the background, at " .. tostring(flag.transform.position))
        end), GameObject.__id)

    world = Sandbox.New(1, Vector2Int(8, 8), Vector2(1, 1), Vector2Int(4, 4), Vector2Int(2, 2))
    world:SetBlockLocked(0, false)
    world:Update()
    print(string.format("demo: world map of %d tiles in %d blocks, block 0 unlocked", world.TileNum, world.BlockNum))
end

function M.marker()
    return marker
end

function M.shake(target)
    Tween.ShakePosition(target, Vector3(0.2, 0.2, 0), tuning.shakeSeconds, false,
        Delegate.OnTweenCompletedFunc(function(complete)
            print("demo: " .. target.name .. " stopped shaking")
        end))
end

-- The two sample components, from a template of the bundle: a character faded in by TestTween and a
-- large world map kept by TestGridMap. They come late and go before the end, as the sample tween
-- component drives every tween and stops them all when it goes.
local function showSamples(frames)
    if frames == 300 then
        local request = ResourceManager.Load("Prefab/Samples.prefab.json", GameObject.__id)
        samples = request:Instantiate()
        request:Dispose()
        print("demo: made " .. samples.name .. " with TestTween and TestGridMap")
    elseif frames == 380 and samples then
        OrrinObject.Destroy(samples)
        samples = nil
        print("demo: samples gone")
    end
end

function M.update(frames)
    showSamples(frames)
    -- Another block opens every two seconds; the outline follows on the next update.
    if world and frames % 120 == 0 then
        local block = frames // 120
        if block < world.BlockNum then
            world:SetBlockLocked(block, false)
            print("demo: block " .. block .. " unlocked")
        end
    end
    if world then
        world:Update()
    end
end

function M.dispose()
    if world then
        world:Dispose()
        world = nil
    end
end

return M
