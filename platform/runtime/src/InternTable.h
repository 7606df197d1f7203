#pragma once

#include "Runtime/Type.h"

#include <map>
#include <memory>
#include <mutex>

namespace Runtime {

// The descriptors of constructed types, made on first request and kept for the life of the process,
// so that one set of type arguments always gives the same descriptor. Any thread may ask. Each kind of
// constructed type names its own table by its Tag.
template <class Key, class Tag> class InternTable {
public:
    // A table that is never destroyed, so that descriptors stay valid for objects that go at exit.
    static InternTable& Instance() {
        static InternTable* table = new InternTable();
        return *table;
    }

    template <class Make> const Type& Get(const Key& key, Make make) {
        std::lock_guard lock(mutex_);
        auto& slot = types_[key];
        if (!slot)
            slot = make();
        return *slot;
    }

private:
    std::mutex mutex_;
    std::map<Key, std::unique_ptr<Type>> types_;
};

} // namespace Runtime
