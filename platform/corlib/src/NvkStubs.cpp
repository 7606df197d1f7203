// Placeholder bodies until the entry points land.
#include "corlib/nvk.h"

#include <type_traits>

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace {
template <class R> R Nothing() {
    // A void entry point returns nothing; other result types give R{}, such as 0 for int32_t or
    // null for a pointer.
    if constexpr (!std::is_void_v<R>)
        return R{};
}
} // namespace

extern "C" {
// Each NVK_API line of the .def file expands to one function definition.
#define NVK_API(name, result, params)                                                                        \
    result name params {                                                                                     \
        return Nothing<result>();                                                                            \
    }
#include "corlib/NvkApi.def"
#undef NVK_API
}
