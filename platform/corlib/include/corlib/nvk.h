// The C interface of corlib: the Lua VM, mounts, the LZMA file codec, the log, the allocator queries and the
// script precompiler. Every entry point is listed once in NvkApi.def.
#ifndef CORLIB_NVK_H
#define CORLIB_NVK_H

#include <stddef.h>
#include <stdint.h>

#if defined(CORLIB_BUILDING)
#define NVK_EXPORT __attribute__((visibility("default")))
#else
#define NVK_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

// A host function callable from scripts: receives the VM state (which it may ignore, since every entry point
// acts on the current stack) and returns the number of results it pushed.
typedef int32_t (*nvkLuaFunction)(void* L);

// Log levels passed to the log callback; nvkConsoleSetLogLevel(level) drops messages below `level`.
enum { NVK_LOG_INFO = 0, NVK_LOG_WARNING = 1, NVK_LOG_ERROR = 2 };

// Called on the thread that logs; `message` is valid only during the call.
typedef void (*nvkLogCallback)(int32_t level, const char* message);

// Progress of an LZMA file job in bytes read and written; a non-zero result cancels it
// (NVK_SZ_ERROR_PROGRESS).
typedef int32_t (*nvkProgressCallback)(uint64_t inSize, uint64_t outSize);

// The functions whose addresses the nvkMemory_ queries give.
typedef void* (*nvkAllocFunc)(size_t size);
typedef void* (*nvkReallocFunc)(void* block, size_t size);
typedef void (*nvkFreeFunc)(void* block);

// No handle.
#define NVK_NO_HANDLE 0xFFFFFFFFu

// The number of rows in NvkApi.def.
#define NVK_API_COUNT 168

// Kinds of values (nvkLua_GetType, nvkLuaValue_GetType, nvkLuaTable_*Type).
enum {
    NVK_TYPE_NONE = -1,
    NVK_TYPE_NIL = 0,
    NVK_TYPE_BOOL = 1,
    NVK_TYPE_LIGHTUSERDATA = 2,
    NVK_TYPE_NUMBER = 3,
    NVK_TYPE_STRING = 4,
    NVK_TYPE_TABLE = 5,
    NVK_TYPE_FUNCTION = 6,
    NVK_TYPE_USERDATA = 7,
    NVK_TYPE_THREAD = 8
};

// Builtin class ids (nvkLua_GetClassId); registered classes are numbered from NVK_CLASS_FIRST_REGISTERED.
enum {
    NVK_CLASS_NONE = 0,
    NVK_CLASS_NIL = 1,
    NVK_CLASS_BOOL = 2,
    NVK_CLASS_CHAR = 3,
    NVK_CLASS_INT8 = 4,
    NVK_CLASS_INT16 = 5,
    NVK_CLASS_INT32 = 6,
    NVK_CLASS_INT64 = 7,
    NVK_CLASS_UINT8 = 8,
    NVK_CLASS_UINT16 = 9,
    NVK_CLASS_UINT32 = 10,
    NVK_CLASS_UINT64 = 11,
    NVK_CLASS_FLOAT = 12,
    NVK_CLASS_DOUBLE = 13,
    NVK_CLASS_STRING = 14,
    NVK_CLASS_FUNCTION = 15,
    NVK_CLASS_TABLE = 16,
    NVK_CLASS_LIGHTUSERDATA = 17,
    NVK_CLASS_THREAD = 18,
    NVK_CLASS_USERDATA = 19,
    NVK_CLASS_COLOR = 20,
    NVK_CLASS_COLOR32 = 21,
    NVK_CLASS_RECT = 22,
    NVK_CLASS_RECTINT = 23,
    NVK_CLASS_BOUNDS = 24,
    NVK_CLASS_PLANE = 25,
    NVK_CLASS_RAY = 26,
    NVK_CLASS_RAY2D = 27,
    NVK_CLASS_VECTOR2 = 28,
    NVK_CLASS_VECTOR2INT = 29,
    NVK_CLASS_VECTOR3 = 30,
    NVK_CLASS_VECTOR3INT = 31,
    NVK_CLASS_VECTOR4 = 32,
    NVK_CLASS_QUATERNION = 33,
    NVK_CLASS_MATRIX4 = 34,
    NVK_CLASS_FIRST_REGISTERED = 35
};

// Results of the LZMA file codec: the status codes of the LZMA SDK.
enum {
    NVK_SZ_OK = 0,
    NVK_SZ_ERROR_DATA = 1,
    NVK_SZ_ERROR_MEM = 2,
    NVK_SZ_ERROR_CRC = 3,
    NVK_SZ_ERROR_UNSUPPORTED = 4,
    NVK_SZ_ERROR_PARAM = 5,
    NVK_SZ_ERROR_INPUT_EOF = 6,
    NVK_SZ_ERROR_OUTPUT_EOF = 7,
    NVK_SZ_ERROR_READ = 8,
    NVK_SZ_ERROR_WRITE = 9,
    NVK_SZ_ERROR_PROGRESS = 10,
    NVK_SZ_ERROR_FAIL = 11,
    NVK_SZ_ERROR_THREAD = 12,
    NVK_SZ_ERROR_ARCHIVE = 16,
    NVK_SZ_ERROR_NO_ARCHIVE = 17
};

#define NVK_API(name, result, params) NVK_EXPORT result name params;
#include "corlib/NvkApi.def"
#undef NVK_API

#ifdef __cplusplus
}
#endif

#endif
