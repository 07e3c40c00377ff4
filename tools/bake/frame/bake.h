#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tools/bake/frame/plan.h"

namespace Bake {

/// One kind of baking.
struct Baker {
    std::string name;
    /// Adds the jobs. If it throws, the fault is reported and the baker's earlier outputs are left as they are.
    std::function<void(Plan&)> plan;
    /// Path prefixes, relative to tools/bake, of the code its results depend on. A change there runs its jobs again.
    std::vector<std::string> code;
    /// A stage is planned once all jobs of the lower stages have ended, so it can read what they made.
    int stage = 0;
    /// False for work that costs no more than fetching its result.
    bool isWorthCaching = true;
};

struct Folders {
    std::filesystem::path content;
    std::filesystem::path out;
    /// Results by hash, which any number of checkouts may share at the same time. Empty for none.
    std::filesystem::path cache;
};

struct Summary {
    int baked = 0;
    int fetched = 0;  ///< Taken from the cache.
    int unchanged = 0;
    int removed = 0;                  ///< Output files that no job makes any more.
    std::vector<std::string> faults;  ///< One line each, starting with the source.
};

/// Brings the asset folder up to date. A job that fails keeps its old outputs and does not hold up the others.
/// Only files that an earlier run made are ever removed; the records of them are kept in `out`/.bake.
Summary BakeAll(std::span<const Baker> bakers, const Folders& folders);

}  // namespace Bake
