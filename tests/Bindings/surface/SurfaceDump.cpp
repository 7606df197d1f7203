/*
 * Builds a text picture of everything scripts can reach in the running VM, and brings the
 * framework up and down around that work. The host side contributes one thing the VM lacks, a
 * table from class id to object or struct, which is spliced into the Lua script as its argument.
 * The script then finds the classes and modules among the globals, orders them by registry slot,
 * checks that their tables belong together and returns one string, which is read off the VM's
 * stack. A dump needs the framework started first, and the stop steps undo the start steps in
 * reverse order.
 */
#include "SurfaceDump.h"

#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/GameThreadQueue.h"
#include "Runtime/Exception.h"

#include "Engine/Core/Application.h"

#include "corlib/nvk.h"

#include <cstdint>
#include <string>

namespace BindingTest {

namespace {

// Reads the VM's own tables through the debug library, so the dump shows what scripts reach rather than
// what the host meant to register. The VM makes a class's six tables together when it registers (the
// class table, then the static readers and writers, the object members, readers and writers) and keeps
// them in consecutive registry slots; the slot order is the registration order of classes and modules.
// A module reaches its readers and writers through the upvalues of its index events.
constexpr const char* DUMP = R"lua(
local kinds = ...
local registry = debug.getregistry()
local slots = {}
for slot, value in pairs(registry) do
    if math.type(slot) == "integer" and type(value) == "table" and (slots[value] == nil or slot < slots[value]) then
        slots[value] = slot
    end
end
local function upvalue(f, n)
    if type(f) ~= "function" or debug.getinfo(f, "S").what ~= "C" then return nil end
    local _, value = debug.getupvalue(f, n)
    return value
end
local function sameKeys(a, b)
    for key in next, a do if rawget(b, key) == nil then return false end end
    for key in next, b do if rawget(a, key) == nil then return false end end
    return true
end
local function constant(value)
    local kind = type(value)
    if kind == "function" then return "f" end
    if math.type(value) == "integer" then return "const integer " .. string.format("%d", value) end
    if kind == "number" then return "const number " .. string.format("%.17g", value) end
    if kind == "string" then return "const string " .. string.format("%q", value) end
    if kind == "boolean" then return "const boolean " .. tostring(value) end
    return "const " .. kind
end

-- Classes and modules, by the slot their first table took.
local holders = {}
for name, t in next, _G do
    local meta = type(t) == "table" and getmetatable(t)
    if type(name) == "string" and type(meta) == "table" then
        local own = upvalue(rawget(meta, "__index"), 1)
        if math.type(own) == "integer" and rawget(t, "__id") == own then
            holders[#holders + 1] = {name = name, table = t, id = own, slot = slots[t], class = true}
        elseif type(own) == "table" and type(upvalue(rawget(meta, "__newindex"), 1)) == "table" then
            holders[#holders + 1] = {name = name, table = t, slot = math.min(slots[own] or math.huge, slots[t] or math.huge),
                getters = own, setters = upvalue(rawget(meta, "__newindex"), 1)}
        end
    end
end
local found = {}
for _, holder in ipairs(holders) do
    assert(holder.slot and holder.slot < math.huge, holder.name .. " is in no registry slot")
    if holder.class then found[holder.id] = true end
end
for id in pairs(kinds) do assert(found[id], "registered class " .. id .. " has no global table") end
table.sort(holders, function(a, b) return a.slot < b.slot end)

-- A class's base is the class whose table a lookup through the class reaches: each table holds a probe
-- naming itself, and a class's own is taken away while it is asked.
local probe = "\1surface-base"
for _, holder in ipairs(holders) do if holder.class then rawset(holder.table, probe, holder.name) end end
for _, holder in ipairs(holders) do
    if holder.class then
        rawset(holder.table, probe, nil)
        holder.base = holder.table[probe]
        rawset(holder.table, probe, holder.name)
    end
end
for _, holder in ipairs(holders) do if holder.class then rawset(holder.table, probe, nil) end end

local lines = {}
local function add(text) lines[#lines + 1] = text end
-- One side's entries, sorted by name (a name both a member and a variable shows twice).
local function side(label, members, getters, setters)
    local entries = {}
    for key, value in next, members do entries[#entries + 1] = {tostring(key), constant(value)} end
    for key in next, getters do entries[#entries + 1] = {tostring(key), setters[key] == false and "ro" or "rw"} end
    table.sort(entries, function(a, b) return a[1] < b[1] or (a[1] == b[1] and a[2] < b[2]) end)
    for _, entry in ipairs(entries) do add("  " .. label .. " " .. entry[1] .. " " .. entry[2]) end
end
local lastId = 0
for _, holder in ipairs(holders) do
    local s = holder.slot
    if holder.class then
        assert(holder.id > lastId, holder.name .. " registered out of its id's order")
        lastId = holder.id
        local staticGetters, staticSetters = registry[s + 1], registry[s + 2]
        local members, getters, setters = registry[s + 3], registry[s + 4], registry[s + 5]
        assert(type(staticGetters) == "table" and type(staticSetters) == "table" and type(members) == "table"
            and type(getters) == "table" and type(setters) == "table" and sameKeys(staticGetters, staticSetters)
            and sameKeys(getters, setters) and rawget(members, "__id") == holder.id,
            "the tables of class " .. holder.name .. " are not in the slots after its class table")
        add(string.format("class %s id %d base %s kind %s", holder.name, holder.id, holder.base or "-",
            kinds[holder.id] or "-"))
        if rawget(getmetatable(holder.table), "__call") ~= nil then add("  static __call f") end
        side("static", holder.table, staticGetters, staticSetters)
        side("object", members, getters, setters)
    else
        add(string.format("module %s kind %s", holder.name, rawget(holder.table, "__type") ~= nil and "module" or "enum"))
        side("static", holder.table, holder.getters, holder.setters)
    end
end
return table.concat(lines, "\n") .. "\n"
)lua";

// The host's kind of each registered class, which the VM does not keep: an object or a struct.
std::string ClassKinds() {
    // Written as Lua source because the result is pasted into the script's call as its argument.
    // Two classes with ids 20 and 21 would give {[20] = "object", [21] = "struct", }, and Lua
    // accepts the comma before the closing brace. With no registered class it is {}, which is
    // still a valid argument.
    std::string table = "{";
    // Ids are taken as one unbroken run: the walk ends at the first id with an empty name, so a
    // class past a gap would not be listed. The script asserts that each id listed here has a
    // global table, so a class registered under no global name stops the dump.
    for (int32_t id = NVK_CLASS_FIRST_REGISTERED; !Core::Lua::ClassIdToName(id).empty(); ++id) {
        const Runtime::Type* type = Core::LuaSymbol::GetType(id);
        // A dash marks a class with no host type. The script prints the same dash for a class
        // whose id is absent from this table, so both cases look alike in the dump.
        const char* kind = type == nullptr ? "-" : type->IsValueType() ? "struct" : "object";
        table += "[" + std::to_string(id) + "] = \"" + kind + "\", ";
    }
    return table + "}";
}

} // namespace

// Fails with an exception rather than returning a partial text, since the script builds all its
// lines before it returns any of them. An entry comes out as two spaces, side, name and form, so a
// read-only static variable Count reads "  static Count ro".
std::string DumpSurface() {
    // The script reads its input through "...", so it is wrapped in a function that is called at
    // once with the kinds table. The outer return leaves the script's string on the stack as the
    // chunk's result.
    std::string source = "return (function(...)\n" + std::string(DUMP) + "\nend)(" + ClassKinds() + ")";
    // The mark is the stack position before the run; whatever lies above it afterwards was left by
    // this chunk.
    int32_t mark = Core::Lua::BeginExecute();
    // Declared before the run so that it is destroyed on each way out, the throw below included.
    Core::Detail::ExecuteEnd end(mark);
    // The order of the tests matters: the top is examined only after a successful run, and its
    // type only once something lies above the mark. Without the middle test, a string that was
    // there before could be taken for the dump.
    if (!Core::Lua::ExecuteTextInternal(source, "surface") || Core::Lua::GetTop() <= mark ||
        !Core::Lua::IsString(Core::Lua::GetTop()))
        throw Runtime::Exception("the surface dump failed; the VM's log has its error");
    // The returned string is built before the local guard is destroyed, so the text is read while
    // its stack slot is still in place.
    return Core::Lua::GetMixed<std::string>(Core::Lua::GetTop());
}

// The engine is reset first so that nothing set up earlier shows in the dump, and the queue is
// ready before the VM starts. The binding registration is handed to Init, so no separate
// registering call is needed before DumpSurface.
void StartFramework() {
    Engine::Application::ResetEngine();
    Orrin::GameThreadQueue::Init();
    Core::Corlib::Init(&Core::Vovu::Register);
}

void StopFramework() {
    // The check lets this be called when the VM is not running; the queue and the engine are put
    // back either way.
    if (Core::Corlib::IsInitialized())
        Core::Corlib::Shutdown();
    Orrin::GameThreadQueue::Shutdown();
    Engine::Application::ResetEngine();
}

} // namespace BindingTest
