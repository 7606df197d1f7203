local M = {}

function M.greeting()
    return "hello from the patched scripts (version 1.0.2)"
end

return M
