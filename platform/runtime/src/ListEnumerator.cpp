/*
 * Walks a list from front to back and builds the type descriptors under which such an enumerator
 * is boxed into a Value. The enumerator shares ownership of its list, copies out each item it
 * reaches and compares the list's version on every step. Calls by name unbox it, run the C++
 * method and, for MoveNext, box the advanced copy again.
 */
#include "Runtime/ListEnumerator.h"
#include "Runtime/Exception.h"
#include "Runtime/List.h"

#include "InternTable.h"

namespace Runtime {

const Type& Type::ListEnumeratorDefinition() {
    static const Type type("ListEnumerator", TypeKind::ListEnumerator, &BoxOpsOf<ListEnumerator>());
    return type;
}

namespace {

// MoveNext advances a copy and stores it back, so the receiver keeps its position between calls.
std::vector<Method> ListEnumeratorMethods() {
    using Args = std::span<Value>;
    return {
        {"get_Current", {}, [](Value& s, Args) -> Value { return s.As<ListEnumerator>().Current(); }},
        {"MoveNext",
         {},
         [](Value& s, Args) -> Value {
             auto e = s.As<ListEnumerator>();
             bool moved = e.MoveNext();
             // Skipped when MoveNext throws, so the receiver then keeps its old position.
             s = e.ToValue();
             return moved;
         }},
    };
}

} // namespace

const Type& Type::ListEnumeratorOf(const Type& element) {
    static auto& table = InternTable<const Type*, struct ListEnumeratorTypes>::Instance();
    return table.Get(&element, [&] {
        auto type = std::make_unique<Type>("ListEnumerator<" + element.Name() + ">", TypeKind::ListEnumerator,
                                           &BoxOpsOf<ListEnumerator>(), &ListEnumeratorDefinition(),
                                           std::vector<const Type*>{&element});
        type->WithMethods(ListEnumeratorMethods());
        return type;
    });
}

// version_ and current_ read the list through list_, as the parameter is empty after the move, so
// list_ must be declared before both. A null list is not allowed here.
ListEnumerator::ListEnumerator(std::shared_ptr<const List> list)
    : list_(std::move(list)), version_(list_->Version()), current_(Value::Default(list_->ElementType())) {}

bool ListEnumerator::MoveNext() {
    const List& list = CheckNotNull(list_);
    // Checked before the position, so a list changed after the walk has ended also throws.
    if (version_ != list.Version())
        throw Exception("Collection was modified; enumeration operation may not execute.",
                        ExceptionKind::InvalidOperation);
    if (index_ < list.Count()) {
        current_ = list.Items()[static_cast<size_t>(index_)];
        ++index_;
        return true;
    }
    // Past the end, the index stays above Count and the current item returns to the element type's
    // default, so later calls give the same answer.
    index_ = list.Count() + 1;
    current_ = Value::Default(list.ElementType());
    return false;
}

// An enumerator with no list has no element type, so it reports the open definition.
const Type& ListEnumerator::GetType() const {
    return list_ ? Type::ListEnumeratorOf(list_->ElementType()) : Type::ListEnumeratorDefinition();
}

Value ListEnumerator::ToValue() const {
    return Value::FromBox(Box::Of(*this, GetType()));
}

} // namespace Runtime
