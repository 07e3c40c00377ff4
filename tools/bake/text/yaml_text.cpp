/*
 * Renders a node as YAML on one line, calling itself for nested lists and maps. Keys and scalars
 * are quoted, so their characters cannot be taken for YAML syntax.
 */
#include "tools/bake/text/yaml_text.h"

#include <fmt/format.h>

#include <vector>

#include "engine/base/node.h"

namespace Bake {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        // Without the cast, the bytes of UTF-8 letters could be negative and be escaped too. A
        // line break becomes \x0a.
        if (static_cast<unsigned char>(character) < ' ') {
            quoted += fmt::format("\\x{:02x}", static_cast<int>(character));
            continue;
        }
        if (character == '"' || character == '\\') quoted += '\\';
        quoted += character;
    }
    return quoted + '"';
}

std::string FlowYaml(const Engine::Node& node) {
    if (node.IsNull()) return "~";
    if (node.IsScalar()) return Quoted(node.AsString());
    std::vector<std::string> pieces;
    if (node.IsList()) {
        for (const Engine::Node& item : node.Items()) pieces.push_back(FlowYaml(item));
        return fmt::format("[{}]", fmt::join(pieces, ", "));
    }
    for (const auto& [key, value] : node.Entries()) pieces.push_back(Quoted(key) + ": " + FlowYaml(value));
    // Doubled braces print as single ones.
    return fmt::format("{{{}}}", fmt::join(pieces, ", "));
}

}  // namespace Bake
