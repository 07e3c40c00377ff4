/*
 * Expands numbered placeholders in one pass from left to right. `FormatText` finds the braces and
 * `Fill` turns what stands between them into text or declines. Filled-in text is not scanned
 * again, so braces inside an argument stay as they are.
 */
#include "game/core/text/format_text.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace Common {
namespace {

/// The text for what stands between a pair of braces; nothing when that is no placeholder.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    const char* const end = placeholder.data() + placeholder.size();
    size_t index = 0;
    const auto [afterIndex, error] = std::from_chars(placeholder.data(), end, index);
    // This catches empty braces, a name, a minus sign, a number too large for `size_t` and an
    // index past the last argument.
    if (error != std::errc() || index >= arguments.size()) return std::nullopt;

    const FormatArgument& argument = std::data(arguments)[index];
    const std::string_view style(afterIndex, end);
    if (!style.empty() && (style[0] != ':' || style.find_first_not_of('0', 1) != style.npos)) return std::nullopt;
    if (const int* number = std::get_if<int>(&argument); number && !style.empty()) {
        // The colon is not part of the width: ":000" has size 4, so 7 becomes "007" and -7 becomes
        // "-07".
        return fmt::format("{:0{}}", *number, style.size() - 1);
    }
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, argument);
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        if (format.starts_with("{{") || format.starts_with("}}")) {
            // Drops one brace of the pair and lets the code below copy the other, so "{{0}}" comes
            // out as "{0}".
            format.remove_prefix(1);
        } else if (const size_t close = format[0] == '{' ? format.find('}') : format.npos; close != format.npos) {
            if (const auto filled = Fill(format.substr(1, close - 1), arguments)) {
                text += *filled;
                format.remove_prefix(close + 1);
                continue;
            }
        }
        // After a declined placeholder just its opening brace is copied, so a later one still
        // counts: in "{a{0}" the "{0}" is filled.
        text += format[0];
        format.remove_prefix(1);
    }
    return text;
}

}  // namespace Common
