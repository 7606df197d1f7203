#pragma once

#include "Runtime/Object.h"
#include "Runtime/Type.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Runtime {

class Delegate;
using DelegatePtr = std::shared_ptr<Delegate>;

// The base of every callback type: an immutable, ordered list of invocations. Combining and removing
// make new delegates, so a list being invoked is never changed under its caller. Each callback kind is
// its own type deriving this one (Callback<Name, Sig>), and only delegates of one type combine.
class Delegate : public Object {
public:
    // One invocation: a callable with the identity that removal and equality compare, the target
    // object (kept alive; may be null) and a key naming the method.
    struct Invocation {
        ObjectPtr target;
        const void* method = nullptr;
        std::shared_ptr<const void> function; // the callable, of the type's own signature

        bool SameAs(const Invocation& other) const noexcept {
            return target.get() == other.target.get() && method == other.method;
        }
    };

    static const Type& StaticType();
    const Type& GetType() const override { return StaticType(); }

    const std::vector<Invocation>& GetInvocationList() const noexcept { return *invocations_; }

    // `a`'s invocations followed by `b`'s; a null operand adds nothing, two nulls give null. Delegates
    // of different types raise an argument exception.
    static DelegatePtr Combine(const DelegatePtr& a, const DelegatePtr& b);
    // `source` without the last contiguous run of `value`'s invocations: unchanged when the run does not
    // occur, null when nothing is left. Delegates of different types raise an argument exception.
    static DelegatePtr Remove(const DelegatePtr& source, const DelegatePtr& value);

    // A delegate of this one's own type with the given invocations; null for an empty list.
    DelegatePtr WithInvocations(std::vector<Invocation> invocations) const;

    // Delegates are equal when they have one type and the same invocations in the same order.
    bool Equals(const Object* other) const override;
    size_t GetHashCode() const override;
    std::string ToString() const override { return GetType().Name(); }

protected:
    explicit Delegate(std::vector<Invocation> invocations);
    // The list itself, for invoking: holding it keeps every callable alive even when a callback drops
    // the last reference to the delegate that is calling it.
    std::shared_ptr<const std::vector<Invocation>> Snapshot() const noexcept { return invocations_; }
    // Makes the delegate of the derived type; the list is never empty.
    virtual DelegatePtr Make(std::vector<Invocation> invocations) const = 0;

private:
    std::shared_ptr<const std::vector<Invocation>> invocations_;
};

} // namespace Runtime
