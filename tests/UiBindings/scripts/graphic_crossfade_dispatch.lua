-- "CrossFadeColor" has a four- and a five-parameter form, chosen by the count; both pass the tests of
-- their arguments in order.
local g = GameObject("fade"):AddComponent(MaskableGraphic.__id)
g:CrossFadeColor(Color(0, 0, 0, 0.5), 0, true, false)
g:CrossFadeColor(Color(0, 0, 0, 0.5), 0, true, false, true)
g:CrossFadeColor(Color(0, 0, 0, 0.5), 1, true, false, false)
for _, call in ipairs({
    function() g:CrossFadeColor(Color(0, 0, 0, 1), 0, true) end,
    function() g:CrossFadeColor(Color(0, 0, 0, 1), 0, true, true, true, true) end,
    function() g:CrossFadeColor(Color32(0, 0, 0, 255), 0, true, true) end,
    function() g:CrossFadeColor({0, 0, 0, 1}, 0, true, true) end,
    function() g:CrossFadeColor(Color(0, 0, 0, 1), "1", true, true) end,
    function() g:CrossFadeColor(Color(0, 0, 0, 1), 1, 1, true) end,
    function() g.CrossFadeColor(5, Color(0, 0, 0, 1), 1, true, true) end,
}) do
    fails("Argument missmatch.", call)
end
-- A nil receiver passes the dispatcher's test and fails inside.
fails("Null", function() g.CrossFadeColor(nil, Color(0, 0, 0, 1), 1, true, true) end)
