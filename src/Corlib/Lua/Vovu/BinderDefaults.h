#pragma once

#include "Corlib/Lua/Vovu/Marshal.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

// Declared defaults of trailing arguments. A row states each optional argument once, as its script
// signature reads ("float maxDistance = Infinity"), and the binder makes from it one form per argument
// count: the full form, then each shorter one down to the last required argument. Every form tests,
// reads and pushes exactly as a form written out by hand would, and calls the row with the defaults in
// the places the script left out.
namespace Core::Binder {

template <class F> struct Traits;

// A trailing script argument that may be left out, and then takes DEFAULT. It converts to its value,
// so a row's body hands it on as it would a plain parameter. Take it by value.
template <class T, const T& DEFAULT> struct Opt {
    T Value = DEFAULT;
    operator const T&() const { return Value; }
};

template <class P> struct OptOf {
    static constexpr bool value = false;
    using Passed = P;
};
template <class T, const T& DEFAULT> struct OptOf<Opt<T, DEFAULT>> {
    static constexpr bool value = true;
    using Passed = T;
};

template <class P> constexpr bool IsOpt = OptOf<P>::value;

// What a form takes in place of a row's parameter: an optional one's plain value, any other as it is.
template <class P> using PassedAs = typename OptOf<P>::Passed;

// Which parameters a form of K omitted arguments leaves out (the last K optional ones), and where each
// of the others stands among the form's own parameters.
template <class Params, size_t K> struct Omission;
template <class... P, size_t K> struct Omission<std::tuple<P...>, K> {
    static constexpr size_t N = sizeof...(P);
    static constexpr std::array<bool, N> OPTIONAL{IsOpt<P>...};
    static constexpr std::array<bool, N> OUTPUT{IsOut<Bare<P>>::value...};
    static constexpr size_t COUNT = (0 + ... + size_t{IsOpt<P>});

    // Output parameters take no script argument, so they may follow the optional ones.
    static constexpr bool TRAILING = [] {
        bool optionalSeen = false;
        for (size_t i = 0; i < N; ++i) {
            if (OPTIONAL[i])
                optionalSeen = true;
            else if (optionalSeen && !OUTPUT[i])
                return false;
        }
        return true;
    }();
    static_assert(TRAILING, "optional arguments come after every required one");

    static constexpr std::array<bool, N> OMITTED = [] {
        std::array<bool, N> omitted{};
        size_t seen = 0;
        for (size_t i = 0; i < N; ++i)
            if (OPTIONAL[i])
                omitted[i] = ++seen > COUNT - K;
        return omitted;
    }();
    static constexpr std::array<size_t, N> POSITION = [] {
        std::array<size_t, N> position{};
        size_t kept = 0;
        for (size_t i = 0; i < N; ++i)
            position[i] = OMITTED[i] ? N : kept++;
        return position;
    }();
};

template <class Params, size_t K, class = std::make_index_sequence<std::tuple_size_v<Params>>>
struct KeptParams;
template <class Params, size_t K, size_t... I> struct KeptParams<Params, K, std::index_sequence<I...>> {
    using type = decltype(std::tuple_cat(
        std::declval<std::conditional_t<Omission<Params, K>::OMITTED[I], std::tuple<>,
                                        std::tuple<PassedAs<std::tuple_element_t<I, Params>>>>>()...));
};

// The row F with its last K optional arguments left to their defaults.
template <class F, size_t K> struct Form {
    using Params = typename Traits<F>::Params;
    using Omitted = Omission<Params, K>;

    template <class... A> decltype(auto) operator()(A&&... args) const {
        return [&]<size_t... I>(std::index_sequence<I...>)->decltype(auto) {
            auto given = std::forward_as_tuple(std::forward<A>(args)...);
            return F{}(Argument<I>(given)...);
        }
        (std::make_index_sequence<Omitted::N>{});
    }

    template <size_t I, class Given> static decltype(auto) Argument(Given& given) {
        using P = Bare<std::tuple_element_t<I, Params>>;
        if constexpr (Omitted::OMITTED[I])
            return P{};
        else if constexpr (IsOpt<P>)
            return P{std::get<Omitted::POSITION[I]>(given)};
        else
            return std::forward<std::tuple_element_t<Omitted::POSITION[I], Given>>(
                std::get<Omitted::POSITION[I]>(given));
    }
};

template <class F, size_t K> struct Traits<Form<F, K>> {
    using Result = typename Traits<F>::Result;
    using Params = typename KeptParams<typename Traits<F>::Params, K>::type;
};

// The forms a row stands for: itself when nothing is optional, else one per argument count, longest
// first. A row gives at most one form of each count, so the rows' declaration order is the order in
// which the forms of one count are tried.
template <class F, class = std::make_index_sequence<Omission<typename Traits<F>::Params, 0>::COUNT + 1>>
struct FormsOf;
template <class F> struct FormsOf<F, std::index_sequence<0>> { using type = std::tuple<F>; };
template <class F, size_t... K> struct FormsOf<F, std::index_sequence<K...>> {
    using type = std::tuple<Form<F, K>...>;
};

template <class... F> using FormList = decltype(std::tuple_cat(std::declval<typename FormsOf<F>::type>()...));

} // namespace Core::Binder
