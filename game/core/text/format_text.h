#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Common {

using FormatArgument = std::variant<int, float, std::string_view>;

/// Fills in a format that comes from data. `{0}` is the first argument, a float in its shortest form; `{0:000}` pads a
/// whole number with zeros; `{{` and `}}` are single braces. Anything else, a stray brace included, is shown as it is.
std::string FormatText(std::string_view format, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
std::string FormatText(std::string_view format, const Arguments&... arguments) {
    return FormatText(format, {FormatArgument(arguments)...});
}

}  // namespace Common
