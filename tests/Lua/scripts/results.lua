-- Two results for the host: a function and a table.
return function() return 42 end, { name = "table" }
