#pragma once

#include "Corlib/Lua/Vovu/BinderDefaults.h"
#include "Corlib/Lua/Vovu/Marshal.h"
#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// The binder: a binding class's Bind() is a table of rows, each naming a script member and the C++
// callables behind it. From each callable's signature the binder derives, once for the whole family, the
// count check or the overload dispatch in declaration order, the parameter tests and reads, the call,
// the pushes of the result and then of every out parameter, and the conversion of a failure into a Lua
// error. Every row becomes one plain native function.
//
// A callable is a captureless lambda or Fn<&Class::member> (a member function, a free function or a
// data member read). Instance members take their object as the first parameter (`T&` for an object,
// `T&` or `LuaStruct<T>&` for a struct, which then changes the script's value in place). Trailing
// parameters of type Opt<T, DEFAULT> are optional: such a row stands for one form per argument count.
namespace Core::Binder {

// A member named at compile time, as a callable.
template <auto M> struct Fn {
    template <class... A> decltype(auto) operator()(A&&... args) const {
        return std::invoke(M, std::forward<A>(args)...);
    }
};
// The writer of a data member.
template <auto M> struct SetField {
    template <class C, class V> void operator()(C& object, V&& value) const {
        std::invoke(M, object) = std::forward<V>(value);
    }
};

template <class F> struct Signature;

template <class R, class... A> struct Signature<R (*)(A...)> {
    using Result = R;
    using Params = std::tuple<A...>;
};
template <class R, class... A> struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};
template <class C, class R, class... A> struct Signature<R (C::*)(A...)> {
    using Result = R;
    using Params = std::tuple<C&, A...>;
};
template <class C, class R, class... A> struct Signature<R (C::*)(A...) const> {
    using Result = R;
    using Params = std::tuple<const C&, A...>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (C::*)(A...) const> {};
template <class C, class R>
requires(!std::is_function_v<R>) struct Signature<R C::*> {
    using Result = const R&;
    using Params = std::tuple<const C&>;
};

// A lambda's own call operator, seen without its closure object.
template <class L, class R, class... A> struct LambdaSignature {
    using Result = R;
    using Params = std::tuple<A...>;
};
template <class L, class R, class... A> LambdaSignature<L, R, A...> LambdaOf(R (L::*)(A...) const);
template <class L, class R, class... A> LambdaSignature<L, R, A...> LambdaOf(R (L::*)(A...));

template <class F> struct CallableSignature : decltype(LambdaOf(&F::operator())) {};
template <auto M> struct CallableSignature<Fn<M>> : Signature<decltype(M)> {};
template <class F> struct Traits : CallableSignature<F> {};
template <auto M> struct Traits<SetField<M>> {
    using Result = void;
    template <class> struct Writer;
    template <class C, class R> struct Writer<R C::*> { using Params = std::tuple<C&, R>; };
    using Params = typename Writer<decltype(M)>::Params;
};

// The script arguments a callable takes: its parameters less its output parameters.
template <class Params> struct ScriptArgCount;
template <class... A> struct ScriptArgCount<std::tuple<A...>> {
    static constexpr int32_t value = (0 + ... + Param<A>::SCRIPT_ARGS);
};

template <class F> constexpr int32_t ScriptArgsOf = ScriptArgCount<typename Traits<F>::Params>::value;

// The stack index of parameter I: one past the script arguments of the parameters before it.
template <class Params, size_t I> constexpr int32_t IndexOf() {
    return []<size_t... J>(std::index_sequence<J...>) {
        return (1 + ... + Param<std::tuple_element_t<J, Params>>::SCRIPT_ARGS);
    }
    (std::make_index_sequence<I>{});
}

template <class F> struct Invoker {
    using Params = typename Traits<F>::Params;
    using Result = typename Traits<F>::Result;
    static constexpr size_t N = std::tuple_size_v<Params>;

    static bool Test() {
        return []<size_t... I>(std::index_sequence<I...>) {
            return (... && Param<std::tuple_element_t<I, Params>>::Test(IndexOf<Params, I>()));
        }
        (std::make_index_sequence<N>{});
    }

    // Reads every argument in order, calls, pushes the result and the out parameters.
    static int32_t Run() {
        return []<size_t... I>(std::index_sequence<I...>)->int32_t {
            // Braced initialisation keeps the reads in parameter order.
            std::tuple<typename Param<std::tuple_element_t<I, Params>>::Held...> held{
                Param<std::tuple_element_t<I, Params>>::Read(IndexOf<Params, I>())...};
            int32_t pushed = 0;
            if constexpr (std::is_void_v<Result>) {
                F{}(Param<std::tuple_element_t<I, Params>>::Pass(std::get<I>(held))...);
                (Commit<std::tuple_element_t<I, Params>>(std::get<I>(held)), ...);
            } else {
                decltype(auto) result =
                    F{}(Param<std::tuple_element_t<I, Params>>::Pass(std::get<I>(held))...);
                (Commit<std::tuple_element_t<I, Params>>(std::get<I>(held)), ...);
                PushResult(std::forward<decltype(result)>(result));
                pushed = 1;
            }
            (PushOut<std::tuple_element_t<I, Params>>(std::get<I>(held), pushed), ...);
            return pushed;
        }
        (std::make_index_sequence<N>{});
    }

    // A parameter whose value lives elsewhere takes back what the member changed.
    template <class P, class H> static void Commit(H& held) {
        if constexpr (requires { Param<P>::Commit(held); })
            Param<P>::Commit(held);
    }

    template <class P, class H> static void PushOut(H& held, int32_t& pushed) {
        if constexpr (IsOut<Bare<P>>::value) {
            PushResult(held.Value);
            ++pushed;
        }
    }
};

// The native function of a row: one signature checks its count; several dispatch on the recorded
// argument kinds, the first of the right count whose tests all pass winning. A row with optional
// arguments counts as its forms.
template <class Forms> struct Dispatch;
template <class... F> struct Dispatch<std::tuple<F...>> { static int32_t Run() noexcept; };

template <class... F> int32_t Entry(void*) noexcept {
    return Dispatch<FormList<F...>>::Run();
}

template <class... F> int32_t Dispatch<std::tuple<F...>>::Run() noexcept {
    try {
        if constexpr (sizeof...(F) == 1) {
            VovuBase::ARGN((ScriptArgsOf<F> + ...));
            return (Invoker<F>::Run() + ...);
        } else {
            int32_t n = VovuBase::ARGN();
            int32_t result = -1;
            (void)(... || ((ScriptArgsOf<F> == n && Invoker<F>::Test()) ? (result = Invoker<F>::Run(), true)
                                                                        : false));
            if (result < 0)
                return VovuBase::THROW_EXCEPTION("Argument missmatch.");
            return result;
        }
    } catch (const std::exception& e) {
        return VovuBase::ERROR(e);
    } catch (...) {
        return VovuBase::ERROR(std::current_exception());
    }
}

template <class T> int32_t DestroyObject(void*) noexcept {
    try {
        VovuBase::DESTROY_OBJECT(LuaSymbol::GetClassId<T>());
    } catch (const std::exception& e) {
        return VovuBase::ERROR(e);
    }
    return 0;
}

template <class T> int32_t DestroyStruct(void*) noexcept {
    try {
        VovuBase::DESTROY_STRUCT(LuaSymbol::GetClassId<T>());
    } catch (const std::exception& e) {
        return VovuBase::ERROR(e);
    }
    return 0;
}

// The release of the container classes, which checks its count first.
template <class T> int32_t CountedDestroy(void*) noexcept {
    try {
        VovuBase::ARGN(1);
        if constexpr (HostObject<T>)
            VovuBase::DESTROY_OBJECT(LuaSymbol::GetClassId<T>());
        else
            VovuBase::DESTROY_STRUCT(LuaSymbol::GetClassId<T>());
    } catch (const std::exception& e) {
        return VovuBase::ERROR(e);
    }
    return 0;
}

// Where a class's "__event_gc" goes in its object table.
enum class ReleaseAt {
    BeforeOperators, // after "__event_call": every class of the family
    AfterVariables,  // between the variables and the methods: the container enumerators
};

// What a static member table or a module holds, in the order the VM receives it.
class MemberTable {
public:
    using Function = VovuBase::LuaFuncPInvoke;

protected:
    struct Row {
        std::string name;
        Function get;
        Function set; // variables only; null for a read-only one
    };
    struct Rows {
        std::vector<Row> fields;
        std::vector<Row> properties;
        std::vector<Row> functions;
    };

    static void RegisterVariables(const std::vector<Row>& rows) {
        for (const Row& row : rows)
            Lua::RegisterVariable(row.name, row.get, row.set);
    }
    static void RegisterFunctions(const std::vector<Row>& rows) {
        for (const Row& row : rows)
            Lua::RegisterFunction(row.name, row.get);
    }
    static void Register(const Rows& rows) {
        RegisterVariables(rows.fields);
        RegisterVariables(rows.properties);
        RegisterFunctions(rows.functions);
    }

    template <class G, class S> static Row Variable(std::string name, G, S) {
        if constexpr (std::is_same_v<S, std::nullptr_t>)
            return {std::move(name), &Entry<G>, nullptr};
        else
            return {std::move(name), &Entry<G>, &Entry<S>};
    }
};

// A class of the script class tree: an object class when T derives Runtime::Object, a struct class
// otherwise. The constructor registers the class under its base's script name and maps T to the id;
// End() fills the static table, then the object table.
template <class T> class Class : public MemberTable {
public:
    static constexpr bool IS_OBJECT = HostObject<T>;

    Class(const std::string& name, const char* baseName, int32_t& id) : name_(name), id_(id) {
        id_ = Lua::RegisterClass(name_, baseName);
        LuaSymbol::Add<T>(id_);
    }

    // Constructors: "New" in the static table and "__event_call" in the object table.
    template <class... F> Class& Factory(F...) {
        static_assert(IS_OBJECT, "struct classes have no factory");
        factory_ = &Entry<F...>;
        return *this;
    }
    template <class G, class S = std::nullptr_t>
    Class& StaticField(std::string name, G get, S set = nullptr) {
        static_.fields.push_back(Variable(std::move(name), get, set));
        return *this;
    }
    template <class G, class S = std::nullptr_t>
    Class& StaticProperty(std::string name, G get, S set = nullptr) {
        static_.properties.push_back(Variable(std::move(name), get, set));
        return *this;
    }
    template <class... F> Class& StaticFunction(std::string name, F...) {
        static_.functions.push_back({std::move(name), &Entry<F...>, nullptr});
        return *this;
    }
    // Operators go under their reserved names ("__event_eq", "__event_tostring", "__geti", …).
    template <class... F> Class& Operator(std::string name, F...) {
        operators_.push_back({std::move(name), &Entry<F...>, nullptr});
        return *this;
    }
    template <class G, class S = std::nullptr_t> Class& Field(std::string name, G get, S set = nullptr) {
        object_.fields.push_back(Variable(std::move(name), get, set));
        return *this;
    }
    template <class G, class S = std::nullptr_t> Class& Property(std::string name, G get, S set = nullptr) {
        object_.properties.push_back(Variable(std::move(name), get, set));
        return *this;
    }
    template <class... F> Class& Method(std::string name, F...) {
        object_.functions.push_back({std::move(name), &Entry<F...>, nullptr});
        return *this;
    }
    // "__event_gc" checks that it gets the object alone, and goes where `at` says.
    Class& CountedRelease(ReleaseAt at = ReleaseAt::BeforeOperators) {
        release_ = &CountedDestroy<T>;
        releaseAt_ = at;
        return *this;
    }

    void End() {
        Lua::BeginStaticMethod(id_);
        Lua::RegisterConstantInteger(VovuBase::L_USERDEF_ID, id_);
        Lua::RegisterConstantString(VovuBase::L_USERDEF_TYPE, name_);
        if (factory_)
            Lua::RegisterFunction("New", factory_);
        Register(static_);
        Lua::EndStaticMethod();

        Lua::BeginObjectMethod(id_);
        Lua::RegisterConstantInteger(VovuBase::L_USERDEF_ID, id_);
        Lua::RegisterConstantString(VovuBase::L_USERDEF_TYPE, name_);
        if (factory_)
            Lua::RegisterFunction(VovuBase::L_USERDEF_CALL, factory_);
        if (releaseAt_ == ReleaseAt::BeforeOperators)
            Lua::RegisterFunction(VovuBase::L_USERDEF_GC, release_);
        RegisterFunctions(operators_);
        RegisterVariables(object_.fields);
        RegisterVariables(object_.properties);
        if (releaseAt_ == ReleaseAt::AfterVariables)
            Lua::RegisterFunction(VovuBase::L_USERDEF_GC, release_);
        RegisterFunctions(object_.functions);
        Lua::EndObjectMethod();
    }

private:
    std::string name_;
    int32_t& id_;
    Function factory_ = nullptr;
    Function release_ = IS_OBJECT ? &DestroyObject<T> : &DestroyStruct<T>;
    ReleaseAt releaseAt_ = ReleaseAt::BeforeOperators;
    Rows static_;
    std::vector<Row> operators_;
    Rows object_;
};

template <class T> using ObjectClass = Class<T>;
template <class T> using StructClass = Class<T>;

// A module of static members only.
class StaticModule : public MemberTable {
public:
    explicit StaticModule(std::string name) : name_(std::move(name)) {}

    template <class G, class S = std::nullptr_t>
    StaticModule& Field(std::string name, G get, S set = nullptr) {
        rows_.fields.push_back(Variable(std::move(name), get, set));
        return *this;
    }
    template <class G, class S = std::nullptr_t>
    StaticModule& Property(std::string name, G get, S set = nullptr) {
        rows_.properties.push_back(Variable(std::move(name), get, set));
        return *this;
    }
    template <class... F> StaticModule& Function(std::string name, F...) {
        rows_.functions.push_back({std::move(name), &Entry<F...>, nullptr});
        return *this;
    }

    void End() {
        Lua::BeginModule(name_);
        Lua::RegisterConstantString(VovuBase::L_USERDEF_TYPE, name_);
        Register(rows_);
        Lua::EndModule();
    }

private:
    std::string name_;
    Rows rows_;
};

// A module of integer constants, one per member in the enumeration's own order, aliases included.
class EnumModule {
public:
    explicit EnumModule(std::string name) : name_(std::move(name)) {}

    template <class E> EnumModule& Value(std::string name, E value) {
        values_.emplace_back(std::move(name), static_cast<int64_t>(value));
        return *this;
    }

    void End() {
        Lua::BeginModule(name_);
        for (const auto& [name, value] : values_)
            Lua::RegisterConstantInteger(name, value);
        Lua::EndModule();
    }

private:
    std::string name_;
    std::vector<std::pair<std::string, int64_t>> values_;
};

} // namespace Core::Binder
