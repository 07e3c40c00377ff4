/*
 * Prints errors to stderr and, while a run exists, keeps its first 100 lines until `TakeErrors`
 * empties the list.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/base/run_wide.h"

namespace Engine {
namespace {

struct Errors {
    static constexpr std::size_t Kept = 100;
    std::vector<std::string> lines;
};

}  // namespace

void LogError(std::string_view message) {
    std::string line(message);
    // A message with line breaks must still count as one line.
    std::ranges::replace(line, '\n', ' ');
    std::fprintf(stderr, "error: %s\n", line.c_str());
    if (!RunScope::Exists()) return;
    if (auto& lines = RunWide<Errors>().lines; lines.size() < Errors::Kept) lines.push_back(std::move(line));
}

std::vector<std::string> TakeErrors() {
    return std::exchange(RunWide<Errors>().lines, {});
}

}  // namespace Engine
