-- What the player's fingers do: a tap shakes what it hits, drags and pinches are reported.
local stage = require("game.stage")

local M = {}

local function at(v)
    return string.format("(%d, %d)", math.floor(v.x + 0.5), math.floor(v.y + 0.5))
end

local handlers = {
    ET_SIMPLE_TAP = function(args)
        local hit = args.RaycastObject
        print("demo: tap at " .. at(args.Position) .. " on " .. (hit and hit.name or "nothing"))
        if hit then
            stage.shake(hit)
        end
    end,
    ET_LONG_TAP = function(args)
        print("demo: long press at " .. at(args.Position))
    end,
    ET_DRAG_BEGIN = function(args)
        print("demo: drag from " .. at(args.InitPosition))
    end,
    ET_DRAG_END = function(args)
        print("demo: drag ended at " .. at(args.Position))
    end,
    ET_TOUCH2_BEGIN = function(args)
        local offset = args.InitOffset
        print(string.format("demo: two fingers down, %d px apart",
            math.floor(math.sqrt(offset.x * offset.x + offset.y * offset.y) + 0.5)))
    end,
    ET_PINCH = function(args)
        M.pinched = (M.pinched or 0) + args.DeltaPinch
    end,
    ET_TOUCH2_END = function(args)
        print(string.format("demo: pinched by %d px", math.floor((M.pinched or 0) + 0.5)))
        M.pinched = 0
    end,
}

-- Every touch event comes here; the frame-by-frame ones ("ET_TOUCH", "ET_DRAG_MOVE", ...) are quiet.
function M.handle(name, args)
    if type(name) ~= "string" or not name:find("^ET_") then
        return false
    end
    local handler = handlers[name]
    if handler then
        handler(args)
    end
    return true
end

return M
