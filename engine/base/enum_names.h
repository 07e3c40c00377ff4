#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

/// Names of the enumerators of any `enum class`, taken from the compiler. Values from -1 to 64, 128 and 255 are seen;
/// of two enumerators with one value, the first.
namespace Engine {

struct Enumerator {
    std::string_view name;
    int value = 0;
};

namespace Detail {

template <auto Value>
constexpr std::string_view EnumeratorName() {
    // Reads "... [Value = Scope::Name]" for an enumerator and "... [Value = (Scope)7]" for any other number.
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(0, text.find_first_of(";]"));
    text = text.substr(text.find_last_of(": )") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view{} : text;
}

constexpr int ProbedValue(int index) {
    return index < 66 ? index - 1 : index == 66 ? 128 : 255;
}

template <class E, int... Index>
constexpr auto ProbeEnumerators(std::integer_sequence<int, Index...>) {
    constexpr std::array probed{
        Enumerator{EnumeratorName<static_cast<E>(ProbedValue(Index))>(), ProbedValue(Index)}...};
    std::array<Enumerator, (!probed[Index].name.empty() + ...)> named;
    auto next = named.begin();
    for (const Enumerator& enumerator : probed)
        if (!enumerator.name.empty()) *next++ = enumerator;
    return named;
}

template <class E>
inline constexpr auto EnumeratorTable = ProbeEnumerators<E>(std::make_integer_sequence<int, 68>{});

}  // namespace Detail

template <class E>
constexpr std::span<const Enumerator> Enumerators() {
    return Detail::EnumeratorTable<E>;
}

/// Empty for a number that is no enumerator.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const Enumerator& enumerator : Enumerators<E>())
        if (static_cast<E>(enumerator.value) == value) return enumerator.name;
    return {};
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const Enumerator& enumerator : Enumerators<E>())
        if (enumerator.name == name) return static_cast<E>(enumerator.value);
    return std::nullopt;
}

}  // namespace Engine
