/*
 * Keeps one shared table from callback type to creator and makes callbacks by looking the type up.
 * Init has to come before the first Add, and Create finds just what was added since the last
 * clear.
 */
#include "Corlib/Lua/Vovu/Utility/DelegateFactory.h"

#include "Foundation/Diagnostics.h"

namespace Core {

// Keyed by the address of the Type, so a type must be represented by one object that outlives its
// entry.
std::unordered_map<const Runtime::Type*, DelegateFactory::DelegateFunctor> DelegateFactory::factories_;

// Drops creators added earlier, so calling it after the bindings have registered would leave
// Create with nothing to find.
void DelegateFactory::Init() {
    factories_.clear();
}

void DelegateFactory::Shutdown() {
    factories_.clear();
}

// Adding the same type again replaces its creator.
void DelegateFactory::Add(const Runtime::Type& t, DelegateFunctor creator) {
    factories_[&t] = std::move(creator);
}

Runtime::DelegatePtr DelegateFactory::Create(const Runtime::Type& t,
                                             const std::shared_ptr<LuaFunction>& func) {
    auto it = factories_.find(&t);
    // RaiseException must not return here, because the end iterator has no creator to call.
    if (it == factories_.end())
        Orrin::Diagnostics::RaiseException("Cannot find factory creator, T={0}", t.Name());
    return it->second(func);
}

} // namespace Core
