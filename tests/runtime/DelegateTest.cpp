/*
 * Checks how delegates compare, combine, subtract and run, mostly by letting callbacks append a
 * word to a log and comparing that log with the expected call order. Two of the callback kinds
 * share one signature, to show that the name alone keeps them apart, and a third returns a value.
 * Callbacks made from a target and a method compare by that pair, and removal relies on this
 * comparison to find its entries. The log is a local of the test and is captured by reference, so
 * it must outlive the callbacks that write to it.
 */
#include "Runtime/Callback.h"
#include "Runtime/Exception.h"
#include "Runtime/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Runtime::Delegate;
using Runtime::TypeOf;

namespace {

using Completed = Runtime::Callback<"OnCompletedFunc", void(bool)>;
using Login = Runtime::Callback<"OnLoginCallback", void(bool)>;
using Validate = Runtime::Callback<"OnValidateInput", char16_t(std::string, int32_t, char16_t)>;

class Target : public Runtime::Object {
public:
    // Borrowed from the test, which must set it before Hit runs, as Hit dereferences it unchecked.
    std::vector<std::string>* log = nullptr;
    void Hit(bool b) { log->push_back(b ? "member true" : "member false"); }
};

// A callback that appends its name to the log each time it runs.
Completed::Ptr Logging(std::vector<std::string>& log, std::string name) {
    // The name is captured by value, since the parameter is gone by the time the callback runs.
    return Completed::Create([&log, name](bool) { log.push_back(name); });
}

} // namespace

TEST(Delegate, CallbackKindsAreNominalTypes) {
    EXPECT_NE(&TypeOf<Completed>(), &TypeOf<Login>());
    EXPECT_EQ(TypeOf<Completed>().Name(), "OnCompletedFunc");
    EXPECT_EQ(TypeOf<Completed>().Kind(), Runtime::TypeKind::Delegate);
    EXPECT_EQ(TypeOf<Completed>().Base(), &Delegate::StaticType());
    EXPECT_EQ(Delegate::StaticType().Base(), &Runtime::Object::StaticType());
    EXPECT_TRUE(TypeOf<Login>().IsSubclassOf(Delegate::StaticType()));

    auto completed = Completed::Create([](bool) {});
    auto login = Login::Create([](bool) {});
    EXPECT_EQ(&completed->GetType(), &TypeOf<Completed>());
    EXPECT_EQ(Runtime::Value(completed).GetType(), &TypeOf<Completed>());
    // Turns the outcome into a pair so that kind and message can both be checked. If Combine did
    // not throw, the general kind and an empty message would fail both checks.
    auto [kind, message] = [&] {
        try {
            Delegate::Combine(completed, login);
        } catch (const Runtime::Exception& e) {
            return std::pair(e.Kind(), e.Message());
        }
        return std::pair(Runtime::ExceptionKind::Exception, std::string());
    }();
    EXPECT_EQ(kind, Runtime::ExceptionKind::Argument);
    EXPECT_EQ(message, "Delegates must be of the same type.");
    EXPECT_THROW(Delegate::Remove(completed, login), Runtime::Exception);
}

TEST(Delegate, CombineInvokesInOrderAndKeepsOperandsUnchanged) {
    std::vector<std::string> log;
    auto a = Logging(log, "a");
    auto b = Logging(log, "b");
    auto ab = Completed::Combine(a, b);
    auto aba = Completed::Combine(ab, a);
    aba->Invoke(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    // The operands keep their own lists of two entries and one after becoming parts of a longer
    // one.
    EXPECT_EQ(ab->GetInvocationList().size(), 2u);
    EXPECT_EQ(a->GetInvocationList().size(), 1u);
    // Null counts as an empty list: the other operand itself comes back, and two nulls give null.
    EXPECT_EQ(Completed::Combine(nullptr, a), a);
    EXPECT_EQ(Completed::Combine(a, nullptr), a);
    EXPECT_EQ(Completed::Combine(nullptr, nullptr), nullptr);
}

TEST(Delegate, RemoveTakesTheLastMatchingRun) {
    std::vector<std::string> log;
    auto a = Logging(log, "a");
    auto b = Logging(log, "b");
    auto c = Logging(log, "c");
    // Joins the parts from left to right, starting from null, so chain({a}) is a itself.
    auto chain = [&](std::vector<Completed::Ptr> parts) {
        Completed::Ptr result;
        for (auto& p : parts)
            result = Completed::Combine(result, p);
        return result;
    };
    // Runs the delegate on an emptied log and returns a copy of what was written. Null, which
    // stands for an empty list, gives no names.
    auto names = [&](const Completed::Ptr& d) {
        log.clear();
        if (d)
            d->Invoke(false);
        return log;
    };
    using V = std::vector<std::string>;
    struct Case {
        Completed::Ptr source;
        Completed::Ptr value;
        V expected;
    };
    // The value is sought as one unbroken run, and its last occurrence is cut out: {a, b, a} less
    // a leaves a, b. {a, c} is no run of {a, b, c}, and {a, b} is longer than {a}, so those
    // sources stay whole.
    const Case cases[] = {
        {chain({a, b, a}), a, V{"a", "b"}},
        {chain({a, b, a, b}), chain({a, b}), V{"a", "b"}},
        {chain({a, b, c}), chain({a, c}), V{"a", "b", "c"}},
        {chain({a, b, c}), chain({b, c}), V{"a"}},
        {chain({a, b}), c, V{"a", "b"}},
        {chain({a}), chain({a, b}), V{"a"}},
        {chain({a, b}), chain({a, b}), V{}},
        {a, nullptr, V{"a"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(names(Completed::Remove(cases[i].source, cases[i].value)), cases[i].expected)
            << "case " << i;
    EXPECT_EQ(Completed::Remove(a, a), nullptr);
    EXPECT_EQ(Completed::Remove(nullptr, a), nullptr);
    auto unchanged = chain({a, b});
    // Without a match the source itself comes back, not an equal copy.
    EXPECT_EQ(Completed::Remove(unchanged, c), unchanged);
}

TEST(Delegate, IdentityComesFromTargetAndMethod) {
    std::vector<std::string> log;
    auto target = std::make_shared<Target>();
    target->log = &log;
    // Only the address of this variable matters. It stands for the method, so two callbacks with
    // different bodies are equal when they share it and the target.
    static const char method = 0;
    auto first = Completed::Create(target, &method, [&log](bool) { log.push_back("first"); });
    auto second = Completed::Create(target, &method, [&log](bool) { log.push_back("second"); });
    EXPECT_TRUE(first->Equals(second.get()));
    // Of identical entries, the last one goes.
    auto both = Completed::Combine(first, second);
    // first equals second, so the search from the end drops second, and the remaining entry logs
    // "first".
    Completed::Remove(both, first)->Invoke(true);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));

    log.clear();
    // The method is a template argument here, so two separate calls give equal delegates with
    // equal hash codes. first has the same target but another method and stays unequal.
    auto bound = Completed::Bind<&Target::Hit>(target);
    auto boundAgain = Completed::Bind<&Target::Hit>(target);
    EXPECT_TRUE(bound->Equals(boundAgain.get()));
    EXPECT_FALSE(bound->Equals(first.get()));
    EXPECT_EQ(bound->GetHashCode(), boundAgain->GetHashCode());
    bound->Invoke(false);
    EXPECT_EQ(log, (std::vector<std::string>{"member false"}));
    // boundAgain is not the object in the list, yet it removes bound, because entries are matched
    // by equality.
    EXPECT_TRUE(Completed::Remove(Completed::Combine(first, bound), boundAgain)->Equals(first.get()));
    EXPECT_FALSE(Completed::Create([](bool) {})->Equals(Completed::Create([](bool) {}).get()));
}

TEST(Delegate, InvokeReturnsTheLastResultAndRunsOverASnapshot) {
    auto upper = Validate::Create([](std::string, int32_t, char16_t c) { return char16_t(c - 32); });
    auto same = Validate::Create([](std::string, int32_t, char16_t c) { return c; });
    // Each callback gets the original argument, not the result before it: with same last, 'a'
    // comes back although upper ran first.
    EXPECT_EQ(Validate::Combine(same, upper)->Invoke("", 0, u'a'), u'A');
    EXPECT_EQ(Validate::Combine(upper, same)->Invoke("", 0, u'a'), u'a');

    // A callback that replaces the field holding the delegate, dropping its last reference, still lets
    // the rest of the list run.
    std::vector<std::string> log;
    Completed::Ptr field;
    auto replace = Completed::Create([&](bool) {
        field = nullptr;
        log.push_back("replace");
    });
    field = Completed::Combine(replace, Logging(log, "after"));
    // The raw pointer adds no reference. field holds the only one to the combined delegate, and
    // the first callback clears it while the call is still running.
    Completed* raw = field.get();
    raw->Invoke(true);
    EXPECT_EQ(log, (std::vector<std::string>{"replace", "after"}));
}
