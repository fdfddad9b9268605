#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Orvane {

namespace Detail {

// The part of this function's signature that names T ("Glimmet::DataManager"
// in "... [T = Glimmet::DataManager]"). Only ever evaluated while compiling.
template <class T>
consteval std::string_view SignatureTypeName()
{
    const std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    const std::size_t start = signature.find(marker) + marker.size();
    const std::size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

// The name of T as an array of its own, so that the program stores only the
// name and not the whole signature it was cut from.
template <class T>
inline constexpr auto TypeNameChars = [] {
    constexpr std::string_view name = SignatureTypeName<T>();
    std::array<char, name.size()> chars{};
    for (std::size_t i = 0; i < name.size(); ++i) {
        chars[i] = name[i];
    }
    return chars;
}();

} // namespace Detail

// The qualified name of T as the compiler writes it ("Glimmet::DataManager"),
// read from the signature the compiler gives a function template, so that no
// run-time demangler has to be linked into the game (it is large in the web
// build).
template <class T>
constexpr std::string_view QualifiedTypeName()
{
    return {Detail::TypeNameChars<T>.data(), Detail::TypeNameChars<T>.size()};
}

// The full name of a type as the game writes it in messages: namespaces
// included, separated by dots ("Glimmet.DataManager").
std::string DottedTypeName(std::string_view qualifiedName);

template <class T>
std::string DottedTypeName()
{
    return DottedTypeName(QualifiedTypeName<T>());
}

} // namespace Orvane
