/*
 * Implements delegates as immutable, shared lists of invocations. Combine and Remove leave their
 * operands alone: they either return one of them or build a new list and pass it to Make on the
 * first operand. A null pointer stands for a delegate with nothing to invoke.
 */
#include "Runtime/Delegate.h"
#include "Runtime/Exception.h"

namespace Runtime {

Delegate::Delegate(std::vector<Invocation> invocations)
    : invocations_(std::make_shared<const std::vector<Invocation>>(std::move(invocations))) {}

const Type& Delegate::StaticType() {
    static const Type type("Delegate", TypeKind::Delegate, &Object::StaticType());
    return type;
}

namespace {

void CheckSameType(const Delegate& a, const Delegate& b) {
    // Types are compared by descriptor address, so equal names are not enough.
    if (&a.GetType() != &b.GetType())
        throw Exception("Delegates must be of the same type.", ExceptionKind::Argument);
}

} // namespace

DelegatePtr Delegate::WithInvocations(std::vector<Invocation> invocations) const {
    return invocations.empty() ? nullptr : Make(std::move(invocations));
}

DelegatePtr Delegate::Combine(const DelegatePtr& a, const DelegatePtr& b) {
    if (!a)
        return b;
    if (!b)
        return a;
    CheckSameType(*a, *b);
    std::vector<Invocation> list = a->GetInvocationList();
    const auto& tail = b->GetInvocationList();
    list.insert(list.end(), tail.begin(), tail.end());
    return a->Make(std::move(list));
}

// Removes the last contiguous run equal to the whole list of value: [A,B,C,A,B] minus [A,B] gives
// [A,B,C], while [A,B,C] minus [A,C] returns source itself. Removing everything gives null.
DelegatePtr Delegate::Remove(const DelegatePtr& source, const DelegatePtr& value) {
    if (!source || !value)
        return source;
    CheckSameType(*source, *value);
    const auto& list = source->GetInvocationList();
    const auto& run = value->GetInvocationList();
    if (run.size() > list.size())
        return source;
    // Testing before the decrement lets the unsigned start reach 0 without wrapping; with 5
    // entries and a run of 2 it goes from 3 down to 0.
    for (size_t start = list.size() - run.size() + 1; start-- > 0;) {
        bool match = true;
        for (size_t i = 0; i < run.size() && match; ++i)
            match = list[start + i].SameAs(run[i]);
        if (!match)
            continue;
        std::vector<Invocation> rest(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(start));
        rest.insert(rest.end(), list.begin() + static_cast<std::ptrdiff_t>(start + run.size()), list.end());
        return source->WithInvocations(std::move(rest));
    }
    return source;
}

bool Delegate::Equals(const Object* other) const {
    auto* d = dynamic_cast<const Delegate*>(other);
    if (!d || &d->GetType() != &GetType())
        return false;
    const auto& a = GetInvocationList();
    const auto& b = d->GetInvocationList();
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i].SameAs(b[i]))
            return false;
    }
    return true;
}

size_t Delegate::GetHashCode() const {
    size_t hash = std::hash<const void*>{}(&GetType());
    // Multiplying by 31 before each entry makes the order count, as it does in Equals.
    for (const auto& inv : GetInvocationList())
        hash =
            hash * 31 + std::hash<const void*>{}(inv.target.get()) * 7 + std::hash<const void*>{}(inv.method);
    return hash;
}

} // namespace Runtime
