#pragma once

#include <string>
#include <string_view>

namespace Engine {
class Node;
}

namespace Bake {

/// `text` as a YAML string in double quotes.
std::string Quoted(std::string_view text);

/// `node` as YAML on one line.
std::string FlowYaml(const Engine::Node& node);

}  // namespace Bake
