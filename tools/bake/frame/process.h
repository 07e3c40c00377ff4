#pragma once

#include <string>
#include <vector>

namespace Bake {

/// Runs a program found on the PATH, without a shell, and returns what it printed on both of its streams.
/// Throws, with the end of that text, when it cannot start or does not end with status 0.
std::string RunProgram(const std::vector<std::string>& arguments);

}  // namespace Bake
