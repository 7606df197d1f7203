/*
 * Checks how values cross between the host and Lua through the VM's stack and through handles:
 * class ids, range-checked reads, math kinds, handle lifetime, table paths and raw stack calls.
 * Many tests run a chunk that leaves its results on the stack, read them by negative index, and
 * drop them with the mark from nvkLua_BeginExecute or with nvkLua_SetTop(0). Handles outlive that
 * cleanup and are freed separately with nvkNativeObject_Free. The tests count on the CorlibTest
 * fixture for a started framework with an open VM and an empty stack.
 */
#include "CorlibFixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Values = CorlibTest;

// Lua keeps integers and floats apart, so 30 is Int64 and 30.0 is Double; the / operator gives a
// float even for 10 / 2, which is 5.0. Userdata that is none of the math kinds, such as io.stdout,
// falls back to UserData.
TEST_F(Values, ClassIdsOfScriptValues) {
    struct Case {
        const char* expression;
        int32_t classId;
        const char* name;
    } cases[] = {
        {"nil", NVK_CLASS_NIL, "Nil"},
        {"true", NVK_CLASS_BOOL, "Bool"},
        {"30", NVK_CLASS_INT64, "Int64"},
        {"30.0", NVK_CLASS_DOUBLE, "Double"},
        {"10 / 2", NVK_CLASS_DOUBLE, "Double"},
        {"'x'", NVK_CLASS_STRING, "String"},
        {"print", NVK_CLASS_FUNCTION, "Function"},
        {"{}", NVK_CLASS_TABLE, "Table"},
        {"coroutine.create(print)", NVK_CLASS_THREAD, "Thread"},
        {"io.stdout", NVK_CLASS_USERDATA, "UserData"},
        {"Vector3(1, 2, 3)", NVK_CLASS_VECTOR3, "Vector3"},
        {"Matrix4.New()", NVK_CLASS_MATRIX4, "Matrix4"},
    };
    for (const Case& c : cases) {
        // The mark is taken before the chunk runs, so that nvkLua_EndExecute can drop the result
        // and the next case finds its own value at -1.
        int32_t mark = nvkLua_BeginExecute();
        ASSERT_TRUE(nvkLua_ExecuteText((std::string("return ") + c.expression).c_str(), "=t"))
            << c.expression;
        EXPECT_EQ(nvkLua_GetClassId(-1), c.classId) << c.expression;
        EXPECT_STREQ(nvkLua_GetClassName(-1), c.name) << c.expression;
        nvkLua_EndExecute(mark);
    }
    EXPECT_EQ(nvkLua_ClassNameToId("Quaternion"), NVK_CLASS_QUATERNION);
    EXPECT_STREQ(nvkLua_ClassIdToName(NVK_CLASS_COLOR32), "Color32");
    // An unknown id gives null, so a caller has to check before using the name as text.
    EXPECT_EQ(nvkLua_ClassIdToName(999), nullptr);
    // The loop has restored the stack each time, so slot 5 does not exist; that gives
    // NVK_CLASS_NONE, which is distinct from the class of a nil value.
    EXPECT_EQ(nvkLua_GetClassId(5), NVK_CLASS_NONE) << "no such slot";
}

// Each read of a value pushed by a script: whether it succeeds and what it gives.
TEST_F(Values, TypedReadsCheckKindAndRange) {
    // A row with ok false carries 0 as a filler, because the value is compared only after a
    // successful read.
    struct Case {
        const char* expression;
        std::function<bool(int64_t&)> read;
        bool ok;
        int64_t value;
    };
    // Each reader widens its result to int64_t so that one table can hold all the widths. The
    // typed local matters: a value cut to eight bits inside the call would show up as a wrong
    // number here.
    auto int8 = [](int64_t& out) {
        int8_t v = 0;
        bool ok = nvkLua_GetInt8(-1, &v);
        out = v;
        return ok;
    };
    auto uint8 = [](int64_t& out) {
        uint8_t v = 0;
        bool ok = nvkLua_GetUInt8(-1, &v);
        out = v;
        return ok;
    };
    auto int16 = [](int64_t& out) {
        int16_t v = 0;
        bool ok = nvkLua_GetInt16(-1, &v);
        out = v;
        return ok;
    };
    auto int32 = [](int64_t& out) {
        int32_t v = 0;
        bool ok = nvkLua_GetInt32(-1, &v);
        out = v;
        return ok;
    };
    auto uint32 = [](int64_t& out) {
        uint32_t v = 0;
        bool ok = nvkLua_GetUInt32(-1, &v);
        out = v;
        return ok;
    };
    // No local is needed here, as the out parameter already has the right type.
    auto int64 = [](int64_t& out) { return nvkLua_GetInt64(-1, &out) != 0; };
    auto boolean = [](int64_t& out) {
        int32_t v = 0;
        bool ok = nvkLua_GetBool(-1, &v);
        out = v;
        return ok;
    };
    // A number is accepted when it is a whole value within the target's range, whatever its Lua
    // subtype: 255.0 fits uint8_t, 2.5 fits nothing. The ^ operator gives floats, so 2^31 is
    // 2147483648.0, one past INT32_MAX, while -2^31 is exactly INT32_MIN; 2^63 and -2^63 test the
    // same edge for 64 bits. Infinity and NaN have no integer value. Strings are not converted,
    // and a bool read takes neither 1 nor nil.
    const std::vector<Case> cases = {
        {"127", int8, true, 127},
        {"-128", int8, true, -128},
        {"200", int8, false, 0},
        {"255.0", uint8, true, 255},
        {"300", uint8, false, 0},
        {"-1", uint8, false, 0},
        {"-29715", int16, true, -29715},
        {"2.5", int32, false, 0},
        {"'5'", int32, false, 0},
        {"nil", int32, false, 0},
        {"2^31", int32, false, 0},
        {"-2^31", int32, true, INT32_MIN},
        {"4294967295", uint32, true, 4294967295},
        {"2^63", int64, false, 0},
        {"-2^63", int64, true, INT64_MIN},
        {"math.huge", int64, false, 0},
        {"0/0", int64, false, 0},
        {"true", boolean, true, 1},
        {"1", boolean, false, 0},
        {"nil", boolean, false, 0},
    };
    for (const Case& c : cases) {
        int32_t mark = nvkLua_BeginExecute();
        ASSERT_TRUE(nvkLua_ExecuteText((std::string("return ") + c.expression).c_str(), "=t"))
            << c.expression;
        int64_t value = 0;
        EXPECT_EQ(c.read(value), c.ok) << c.expression;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.expression;
        }
        nvkLua_EndExecute(mark);
    }
}

TEST_F(Values, PushesRoundTripAndNilReadsAsNone) {
    // This value does not fit a signed 64-bit integer, so the unsigned read has to give back the
    // full range. The pushes in this test pile up on the stack until the SetTop(0) at its end.
    ASSERT_TRUE(nvkLua_PushUInt64(UINT64_MAX));
    uint64_t big = 0;
    EXPECT_TRUE(nvkLua_GetUInt64(-1, &big));
    EXPECT_EQ(big, UINT64_MAX);
    // 0x8BED is 35821, which as a signed 16-bit value is 35821 - 65536 = -29715. The sign must
    // survive the push, and casting the value read back to uint16_t must restore the same bits.
    ASSERT_TRUE(nvkLua_PushInt16(static_cast<int16_t>(0x8BED)));
    int64_t seen = 0;
    EXPECT_TRUE(nvkLua_GetInt64(-1, &seen));
    EXPECT_EQ(seen, -29715);
    int16_t unit = 0;
    EXPECT_TRUE(nvkLua_GetInt16(-1, &unit));
    EXPECT_EQ(static_cast<uint16_t>(unit), 0x8BED);
    ASSERT_TRUE(nvkLua_PushFloat(0.5f));
    float half = 0;
    // 0.5 is exact in both float and double, so comparing with == is sound although the value is
    // held as a double.
    EXPECT_TRUE(nvkLua_GetFloat(-1, &half) && half == 0.5f);
    EXPECT_EQ(nvkLua_GetClassId(-1), NVK_CLASS_DOUBLE);
    int x = 0;
    ASSERT_TRUE(nvkLua_PushLightUserData(&x));
    void* pointer = nullptr;
    EXPECT_TRUE(nvkLua_GetLightUserData(-1, &pointer) && pointer == &x);
    EXPECT_TRUE(nvkLua_IsLightUserData(-1));
    // The last character takes two bytes in UTF-8, so the length read below counts 5 bytes, not 4
    // characters.
    ASSERT_TRUE(nvkLua_PushString("caf\xc3\xa9"));
    const char* text = nullptr;
    int32_t length = 0;
    EXPECT_TRUE(nvkLua_GetString(-1, &text, &length));
    EXPECT_EQ(std::string(text, length), "caf\xc3\xa9");

    // A null string becomes nil, and nil in turn reads as a null string or as NVK_NO_HANDLE with
    // success, so a host can pass "no object" both ways.
    ASSERT_TRUE(nvkLua_PushString(nullptr));
    EXPECT_TRUE(nvkLua_IsNil(-1));
    // Preset to a non-null value to prove that the successful read of nil overwrites it.
    text = "stale";
    EXPECT_TRUE(nvkLua_GetString(-1, &text, &length));
    EXPECT_EQ(text, nullptr);
    uint32_t handle = 0;
    EXPECT_TRUE(nvkLua_GetFunction(-1, &handle));
    EXPECT_EQ(handle, NVK_NO_HANDLE);
    EXPECT_TRUE(nvkLua_GetTable(-1, &handle));
    EXPECT_EQ(handle, NVK_NO_HANDLE);
    // Light userdata is the exception: a nil is refused rather than read as a null pointer.
    EXPECT_FALSE(nvkLua_GetLightUserData(-1, &pointer));
    // The stack now holds, from the top, nil, the string, the light userdata and then the float,
    // so -4 is 0.5.
    EXPECT_FALSE(nvkLua_GetString(-4, &text, &length)) << "a number is not a string";
    nvkLua_SetTop(0);
}

// The components of each math kind, in order, as the host pushes and reads them and as scripts name them.
TEST_F(Values, MathKindsKeepTheirComponentOrder) {
    // kind serves both as the class name for the host and as the script's global with a New
    // function. fields must be in the same order as the arguments of push and the results of read.
    struct Case {
        const char* kind;
        std::vector<std::string> fields;
        std::function<bool()> push;
        std::function<bool(std::vector<double>&)> read;
    };
    auto floats = [](std::vector<double>& out, std::initializer_list<float> values) {
        out.assign(values.begin(), values.end());
    };
    // The read lambdas capture these buffers by reference and overwrite them on each read, so a
    // result has to be copied into out before the next read.
    float f[16];
    int32_t n[4];
    uint8_t b[4];
    // Every push gives its components 1, 2, 3 and so on, so two swapped components cannot cancel
    // out. For Plane this fixes the distance first, as 1, and the normal after it, as 2, 3, 4.
    const std::vector<Case> cases = {
        {"Color",
         {"r", "g", "b", "a"},
         [] { return nvkLua_PushColor(1, 2, 3, 4); },
         [&](auto& out) {
             bool ok = nvkLua_GetColor(-1, &f[0], &f[1], &f[2], &f[3]);
             floats(out, {f[0], f[1], f[2], f[3]});
             return ok;
         }},
        {"Color32",
         {"r", "g", "b", "a"},
         [] { return nvkLua_PushColor32(1, 2, 3, 4); },
         [&](auto& out) {
             bool ok = nvkLua_GetColor32(-1, &b[0], &b[1], &b[2], &b[3]);
             out = {double(b[0]), double(b[1]), double(b[2]), double(b[3])};
             return ok;
         }},
        {"Rect",
         {"x", "y", "width", "height"},
         [] { return nvkLua_PushRect(1, 2, 3, 4); },
         [&](auto& out) {
             bool ok = nvkLua_GetRect(-1, &f[0], &f[1], &f[2], &f[3]);
             floats(out, {f[0], f[1], f[2], f[3]});
             return ok;
         }},
        {"RectInt",
         {"x", "y", "width", "height"},
         [] { return nvkLua_PushRectInt(1, 2, 3, 4); },
         [&](auto& out) {
             bool ok = nvkLua_GetRectInt(-1, &n[0], &n[1], &n[2], &n[3]);
             out = {double(n[0]), double(n[1]), double(n[2]), double(n[3])};
             return ok;
         }},
        {"Bounds",
         {"minX", "minY", "minZ", "maxX", "maxY", "maxZ"},
         [] { return nvkLua_PushBounds(1, 2, 3, 4, 5, 6); },
         [&](auto& out) {
             bool ok = nvkLua_GetBounds(-1, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
             floats(out, {f[0], f[1], f[2], f[3], f[4], f[5]});
             return ok;
         }},
        {"Plane",
         {"distance", "normalX", "normalY", "normalZ"},
         [] { return nvkLua_PushPlane(1, 2, 3, 4); },
         [&](auto& out) {
             bool ok = nvkLua_GetPlane(-1, &f[0], &f[1], &f[2], &f[3]);
             floats(out, {f[0], f[1], f[2], f[3]});
             return ok;
         }},
        {"Ray",
         {"originX", "originY", "originZ", "directionX", "directionY", "directionZ"},
         [] { return nvkLua_PushRay(1, 2, 3, 4, 5, 6); },
         [&](auto& out) {
             bool ok = nvkLua_GetRay(-1, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
             floats(out, {f[0], f[1], f[2], f[3], f[4], f[5]});
             return ok;
         }},
        {"Ray2D",
         {"originX", "originY", "directionX", "directionY"},
         [] { return nvkLua_PushRay2D(1, 2, 3, 4); },
         [&](auto& out) {
             bool ok = nvkLua_GetRay2D(-1, &f[0], &f[1], &f[2], &f[3]);
             floats(out, {f[0], f[1], f[2], f[3]});
             return ok;
         }},
        {"Vector2",
         {"x", "y"},
         [] { return nvkLua_PushVector2(1, 2); },
         [&](auto& out) {
             bool ok = nvkLua_GetVector2(-1, &f[0], &f[1]);
             floats(out, {f[0], f[1]});
             return ok;
         }},
        {"Vector2Int",
         {"x", "y"},
         [] { return nvkLua_PushVector2Int(1, 2); },
         [&](auto& out) {
             bool ok = nvkLua_GetVector2Int(-1, &n[0], &n[1]);
             out = {double(n[0]), double(n[1])};
             return ok;
         }},
        {"Vector3",
         {"x", "y", "z"},
         [] { return nvkLua_PushVector3(1, 2, 3); },
         [&](auto& out) {
             bool ok = nvkLua_GetVector3(-1, &f[0], &f[1], &f[2]);
             floats(out, {f[0], f[1], f[2]});
             return ok;
         }},
        {"Vector3Int",
         {"x", "y", "z"},
         [] { return nvkLua_PushVector3Int(1, 2, 3); },
         [&](auto& out) {
             bool ok = nvkLua_GetVector3Int(-1, &n[0], &n[1], &n[2]);
             out = {double(n[0]), double(n[1]), double(n[2])};
             return ok;
         }},
        {"Vector4",
         {"x", "y", "z", "w"},
         [] { return nvkLua_PushVector4(1, 2, 3, 4); },
         [&](auto& out) {
             bool ok = nvkLua_GetVector4(-1, &f[0], &f[1], &f[2], &f[3]);
             floats(out, {f[0], f[1], f[2], f[3]});
             return ok;
         }},
        {"Quaternion",
         {"x", "y", "z", "w"},
         [] { return nvkLua_PushQuaternion(1, 2, 3, 4); },
         [&](auto& out) {
             bool ok = nvkLua_GetQuaternion(-1, &f[0], &f[1], &f[2], &f[3]);
             floats(out, {f[0], f[1], f[2], f[3]});
             return ok;
         }},
        {"Matrix4",
         {"m00", "m01", "m02", "m03", "m10", "m11", "m12", "m13", "m20", "m21", "m22", "m23", "m30", "m31",
          "m32", "m33"},
         [] { return nvkLua_PushMatrix4(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16); },
         [&](auto& out) {
             // The values follow the field names row by row: m01 is the second and holds 2, while
             // m10 is the fifth and holds 5.
             bool ok = nvkLua_GetMatrix4(-1, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8],
                                         &f[9], &f[10], &f[11], &f[12], &f[13], &f[14], &f[15]);
             out.assign(f, f + 16);
             return ok;
         }},
    };
    for (const Case& c : cases) {
        // The script sees component i as the field named i-th, each holding i, and gets a copy, not the
        // value.
        std::string script = "local v = ... local copy = " + std::string(c.kind) + ".New() local ok = true\n";
        // For Vector2 the second round adds "ok = ok and v.y == 2" and then "copy.y = v.y", so
        // both reading and writing by name are tested.
        for (size_t i = 0; i < c.fields.size(); ++i) {
            script += "ok = ok and v." + c.fields[i] + " == " + std::to_string(i + 1) + "\n";
            script += "copy." + c.fields[i] + " = v." + c.fields[i] + "\n";
        }
        // v and copy are separate objects, so == can hold only if the kind compares by value,
        // while rawequal shows that they are not the same object. Returning copy lets the host
        // check what the script wrote.
        script += "assert(ok and copy == v and rawequal(copy, copy) and not rawequal(copy, v)) return copy";
        uint32_t check = nvkLua_CompileText(script.c_str(), "=check");
        ASSERT_NE(check, NVK_NO_HANDLE) << c.kind;
        // The order matters: begin the call with the chunk's handle, push the argument, then call
        // with one argument and one result. The script receives the pushed value through its
        // "...".
        int32_t mark = nvkLua_BeginCall(check);
        ASSERT_TRUE(c.push()) << c.kind;
        EXPECT_EQ(nvkLua_GetClassId(-1), nvkLua_ClassNameToId(c.kind)) << c.kind;
        EXPECT_TRUE(nvkLua_IsUserData(-1, nvkLua_ClassNameToId(c.kind), 0)) << c.kind;
        ASSERT_TRUE(nvkLua_ProtectedCall(1, 1)) << c.kind;
        std::vector<double> components;
        // Index -1 is now the copy returned by the script, no longer the value that was pushed.
        EXPECT_TRUE(c.read(components)) << c.kind;
        std::vector<double> expected;
        for (size_t i = 0; i < c.fields.size(); ++i)
            expected.push_back(static_cast<double>(i + 1));
        EXPECT_EQ(components, expected) << c.kind;
        // Reading as Vector2Int may succeed for that kind alone, so neither Vector2 nor Vector3Int
        // passes for it despite the similar components.
        EXPECT_FALSE(nvkLua_GetVector2Int(-1, &n[0], &n[1]) && std::string(c.kind) != "Vector2Int") << c.kind;
        nvkLua_EndCall(mark);
        nvkNativeObject_Free(check);
    }
    // The product comes first: (1, 1, 1) * 2 is (2, 2, 2), and adding (1, 2, 3) gives (3, 4, 5).
    // Calling the kind and calling its New both construct a value, and missing components start at
    // zero.
    EXPECT_TRUE(Run(R"lua(
        local v = Vector3(1, 2, 3) + Vector3.New(1, 1, 1) * 2
        assert(v == Vector3(3, 4, 5) and tostring(v) == "Vector3(3, 4, 5)", tostring(v))
        assert(not pcall(function() Color32(300) end), "a byte component is range-checked")
        assert(Vector2().x == 0)
    )lua"));
    int32_t mark = nvkLua_BeginExecute();
    // The table has the right field names on purpose: the read goes by the value's class, not by
    // its fields.
    ASSERT_TRUE(nvkLua_ExecuteText("return { x = 1, y = 2 }", "=t"));
    EXPECT_FALSE(nvkLua_GetVector2(-1, &f[0], &f[1])) << "a table is no Vector2";
    nvkLua_EndExecute(mark);
}

// Components by name however the key was made, other keys as no component, in each VM the process opens.
TEST_F(Values, MathComponentsByAnyKeyInEachVm) {
    // Several keys are built at run time, string.char(121) being "y", so the lookup must go by the
    // key's content. Reading an unknown key gives nil, but writing one raises an error that names
    // the key or, for a key that is not a string, its type: v[1] reports "number".
    const char* script = R"lua(
        local v = Vector3(1, 2, 3)
        local y = string.char(121)
        assert(v[y] == 2 and v["z" .. ""] == 3 and v[("x"):rep(1)] == 1)
        assert(v.w == nil and v.xx == nil and v[1] == nil and v[v] == nil)
        v[y] = 5
        assert(v.y == 5 and v.x == 1)
        local ok, message = pcall(function() v.w = 1 end)
        assert(not ok and message:find("Vector3 has no component w", 1, true), message)
        ok, message = pcall(function() v[1] = 1 end)
        assert(not ok and message:find("Vector3 has no component number", 1, true), message)
        local m = Matrix4.New()
        m.m33 = 7
        assert(m.m33 == 7 and m.m32 == 0 and Color32(1, 2, 3, 4).a == 4)
    )lua";
    EXPECT_TRUE(Run(script));
    // A restart gives a second VM in the same process, with strings of its own. Anything kept
    // about the component names from the first VM must not be used here.
    nvkFrameworkShutdown();
    ASSERT_TRUE(nvkFrameworkInit());
    EXPECT_TRUE(Run(script)) << "a VM opened after the first";
}

TEST_F(Values, HandlesNameOneValueUntilFreed) {
    int32_t mark = nvkLua_BeginExecute();
    // Six results, so -6 is print, -5 and -4 are the same table, -3 is the text, -2 the integer
    // and -1 the float.
    ASSERT_TRUE(nvkLua_ExecuteText("local t = {} return print, t, t, 'text', 1, 1.0", "=t"));
    uint32_t function = 0, table = 0, same = 0, text = 0, integer = 0, real = 0, again = 0;
    ASSERT_TRUE(nvkLua_GetFunction(-6, &function));
    ASSERT_TRUE(nvkLua_GetTable(-5, &table));
    ASSERT_TRUE(nvkLua_GetTable(-4, &same));
    ASSERT_TRUE(nvkLua_GetValue(-3, &text));
    ASSERT_TRUE(nvkLua_GetValue(-2, &integer));
    ASSERT_TRUE(nvkLua_GetValue(-1, &real));
    ASSERT_TRUE(nvkLua_GetValue(-6, &again));
    // The refused read must leave again as it was, since it is compared with function below.
    EXPECT_FALSE(nvkLua_GetFunction(-5, &again)) << "a table is no function";
    // Dropping the stack does not end the handles; from here on they alone give access to the
    // values.
    nvkLua_EndExecute(mark);

    EXPECT_EQ(table, same);
    EXPECT_EQ(again, function);
    // Lua's own == holds between 1 and 1.0, so handles must tell the two subtypes apart. The
    // pushes below confirm that each keeps its class.
    EXPECT_NE(integer, real) << "1 and 1.0 are different values to the host";
    EXPECT_EQ(nvkLuaValue_GetType(function), NVK_TYPE_FUNCTION);
    EXPECT_EQ(nvkLuaValue_GetType(table), NVK_TYPE_TABLE);
    EXPECT_EQ(nvkLuaValue_GetType(text), NVK_TYPE_STRING);
    EXPECT_TRUE(nvkLuaValue_Equals(table, same));
    EXPECT_FALSE(nvkLuaValue_Equals(table, function));
    EXPECT_FALSE(nvkLuaValue_Equals(table, NVK_NO_HANDLE));

    EXPECT_FALSE(nvkLua_PushFunction(table)) << "push checks the kind";
    EXPECT_TRUE(nvkLua_PushTable(table));
    EXPECT_TRUE(nvkLua_PushValue(real));
    EXPECT_EQ(nvkLua_GetClassId(-1), NVK_CLASS_DOUBLE);
    EXPECT_TRUE(nvkLua_PushValue(integer));
    EXPECT_EQ(nvkLua_GetClassId(-1), NVK_CLASS_INT64);
    nvkLua_SetTop(0);

    // Clearing empties the value but keeps the handle, so the type is nil rather than none, and
    // the handle still has to be freed.
    nvkLuaValue_Clear(text);
    EXPECT_EQ(nvkLuaValue_GetType(text), NVK_TYPE_NIL);
    // same and again are left out because they equal table and function. Handles are not counted:
    // function was given out twice, yet one free ends it.
    for (uint32_t handle : {function, table, text, integer, real})
        nvkNativeObject_Free(handle);
    EXPECT_EQ(nvkLuaValue_GetType(function), NVK_TYPE_NONE);
    EXPECT_FALSE(nvkLua_PushTable(table));
    // Freeing a dead handle, the no-handle value or a number that was not given out has to be
    // harmless.
    nvkNativeObject_Free(table);
    nvkNativeObject_Free(NVK_NO_HANDLE);
    nvkNativeObject_Free(123456);

    uint32_t globals = nvkLua_GetGlobalTable();
    uint32_t print = NVK_NO_HANDLE;
    EXPECT_TRUE(nvkLuaTable_LookupFunction(globals, "print", &print));
    EXPECT_EQ(nvkLuaValue_GetType(print), NVK_TYPE_FUNCTION) << "a freed handle's value gets a handle again";
    // The VM closes while two handles are still held; freeing them afterwards must work too.
    nvkLua_CloseVM();
    nvkNativeObject_Free(print);
    nvkNativeObject_Free(globals);
}

TEST_F(Values, TablePathsKeysAndIndices) {
    uint32_t root = nvkLua_CompileText("return 1", "=unused");
    nvkNativeObject_Free(root);
    int32_t mark = nvkLua_BeginExecute();
    // The string key "7" and the integer key 7 are two separate entries with different values,
    // which the Lookup and Get calls below tell apart.
    ASSERT_TRUE(nvkLua_ExecuteText(R"lua(return {
        a = { b = { c = 5 } }, list = { 10, 20, { x = "deep" } }, s = "str", flag = true,
        ["7"] = "seven", [7] = "int7", f = print })lua",
                                   "=t"));
    ASSERT_TRUE(nvkLua_GetTable(-1, &root));
    nvkLua_EndExecute(mark);

    // A well-formed path that leads nowhere gives nil, while a malformed one gives none: an empty
    // path or segment, a trailing dot, an open bracket, a bracket without a number, or text right
    // after a bracket. The string in s has no fields here, although Lua itself would find
    // string.len. A dotted number also reaches an integer key, so list.3.x equals list[3].x.
    struct Case {
        const char* path;
        int32_t type;
    } cases[] = {
        {"a.b.c", NVK_TYPE_NUMBER},    {"a.b", NVK_TYPE_TABLE},      {"a.x.c", NVK_TYPE_NIL},
        {"s.len", NVK_TYPE_NIL},       {"list[2]", NVK_TYPE_NUMBER}, {"list[3].x", NVK_TYPE_STRING},
        {"list.3.x", NVK_TYPE_STRING}, {"flag", NVK_TYPE_BOOL},      {"f", NVK_TYPE_FUNCTION},
        {"7", NVK_TYPE_STRING},        {"", NVK_TYPE_NONE},          {"a..b", NVK_TYPE_NONE},
        {"a.", NVK_TYPE_NONE},         {"list[", NVK_TYPE_NONE},     {"list[x]", NVK_TYPE_NONE},
        {"list[2]x", NVK_TYPE_NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nvkLuaTable_FindType(root, c.path), c.type) << c.path;
    EXPECT_EQ(nvkLuaTable_FindType(NVK_NO_HANDLE, "a"), NVK_TYPE_NONE);
    EXPECT_EQ(nvkLuaTable_FindType(root, nullptr), NVK_TYPE_NONE);

    double number = 0;
    EXPECT_TRUE(nvkLuaTable_FindNumber(root, "a.b.c", &number));
    EXPECT_EQ(number, 5);
    EXPECT_FALSE(nvkLuaTable_FindNumber(root, "a.x.c", &number));
    EXPECT_FALSE(nvkLuaTable_FindNumber(root, "s", &number)) << "no string to number coercion";
    const char* text = nullptr;
    EXPECT_TRUE(nvkLuaTable_FindString(root, "list[3].x", &text));
    EXPECT_STREQ(text, "deep");
    int32_t flag = 0;
    EXPECT_TRUE(nvkLuaTable_FindBool(root, "flag", &flag) && flag == 1);
    // Lookup calls take the whole key as it stands, without splitting it into a path; Get calls
    // take an integer key. So "7" finds "seven" and 7 finds "int7".
    EXPECT_TRUE(nvkLuaTable_LookupString(root, "7", &text));
    EXPECT_STREQ(text, "seven") << "a key is a plain string";
    EXPECT_TRUE(nvkLuaTable_GetString(root, 7, &text));
    EXPECT_STREQ(text, "int7");
    EXPECT_EQ(nvkLuaTable_LookupType(root, "missing"), NVK_TYPE_NIL);
    EXPECT_FALSE(nvkLuaTable_LookupNumber(root, "missing", &number));

    uint32_t list = NVK_NO_HANDLE, print = NVK_NO_HANDLE;
    ASSERT_TRUE(nvkLuaTable_FindTable(root, "list", &list));
    EXPECT_EQ(nvkLuaTable_GetType(list, 1), NVK_TYPE_NUMBER);
    EXPECT_TRUE(nvkLuaTable_GetNumber(list, 2, &number));
    EXPECT_EQ(number, 20);
    EXPECT_EQ(nvkLuaTable_GetType(list, 0), NVK_TYPE_NIL) << "indices are raw keys, unchanged";
    EXPECT_TRUE(nvkLuaTable_LookupFunction(root, "f", &print));
    EXPECT_FALSE(nvkLuaTable_LookupTable(root, "f", &list));
    // Reads through handles leave nothing behind on the stack, whether they succeed or fail.
    EXPECT_EQ(nvkLua_GetTop(), 0);
    for (uint32_t handle : {root, list, print})
        nvkNativeObject_Free(handle);
}

TEST_F(Values, RawStackOperationsCheckTheirArguments) {
    nvkLua_CreateTable(0, 2);
    nvkLua_PushString("k");
    nvkLua_PushInt32(7);
    // Takes the key at -2 and the value at -1 and removes both, leaving the table alone at slot 1.
    nvkLua_RawSet(-3);
    nvkLua_PushNil();
    nvkLua_PushInt32(1);
    nvkLua_RawSet(-3); // a nil key is refused, not raised
    // Even the refused set removes its key and value, so a caller's stack stays balanced.
    EXPECT_EQ(nvkLua_GetTop(), 1);
    nvkLua_PushInt32(9);
    nvkLua_RawSetI(-2, 1);
    nvkLua_RawGetI(-1, 1);
    int32_t value = 0;
    EXPECT_TRUE(nvkLua_GetInt32(-1, &value) && value == 9);
    nvkLua_Pop(1);
    int entries = 0;
    // A nil key starts the walk. Each step swaps the key for the next key and its value; popping
    // only the value keeps the key for the following step. The entries are k and 1, so the count
    // is 2.
    nvkLua_PushNil();
    while (nvkLua_Next(-2)) {
        ++entries;
        nvkLua_Pop(1);
    }
    EXPECT_EQ(entries, 2);
    nvkLua_PushString("not a key of the table");
    EXPECT_FALSE(nvkLua_Next(-2)) << "an invalid key ends the walk without an error";
    EXPECT_EQ(nvkLua_GetTop(), 1);
    nvkLua_PushString("ref");
    // Storing the reference takes "ref" off the stack, which is why slot 2 is empty when
    // GetPointer is asked about it below.
    int32_t ref = nvkLua_GetRef(1);
    EXPECT_GE(ref, 0);
    nvkLua_ReleaseRef(1, ref);
    EXPECT_NE(nvkLua_GetPointer(1), nullptr);
    EXPECT_EQ(nvkLua_GetPointer(2), nullptr);
    // With one slot in use, these four calls go out of range or lack a key, and must change
    // nothing. RawGet(1) would need the table itself as its key; that slot 1 is still a table is
    // checked further down.
    nvkLua_Remove(7);
    nvkLua_Pop(5);
    nvkLua_RawGet(1);
    nvkLua_SetTop(-5);
    EXPECT_EQ(nvkLua_GetTop(), 1);
    // Growing the stack fills slots 2 and 3 with nil. Removing slot 1 later shifts the others
    // down, so a nil takes its place.
    nvkLua_SetTop(3);
    EXPECT_EQ(nvkLua_GetTop(), 3);
    nvkLua_PushStackValue(1);
    EXPECT_TRUE(nvkLua_IsTable(-1));
    nvkLua_Remove(1);
    EXPECT_TRUE(nvkLua_IsNil(1));
    nvkLua_SetTop(0);
    nvkLua_CreateTable(INT32_MAX, INT32_MAX);
    EXPECT_TRUE(nvkLua_IsTable(-1)) << "size hints beyond what Lua can make are cut";
    // A size past what the stack can hold is ignored, leaving the one table in place.
    nvkLua_SetTop(2000000000);
    EXPECT_EQ(nvkLua_GetTop(), 1);
    // A negative hint is refused without pushing anything, unlike the oversized hints above, which
    // still make a table.
    nvkLua_CreateTable(-1, 0);
    EXPECT_EQ(nvkLua_GetTop(), 1);
    nvkLua_SetTop(0);
}

} // namespace
