local M = {}

function M.greeting()
    return "hello from the packaged scripts (version 1.0.0)"
end

return M
