local M = {}

function M.greeting()
    return "hello from the patched scripts (version 1.0.1)"
end

return M
