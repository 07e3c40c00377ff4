/*
 * Runs the whole bake from the command line and turns its summary into messages and an exit
 * status: 0 without faults, 1 with them, 2 for wrong usage.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "tools/bake/bakers.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: qesta-bake CONTENT_DIR OUT_DIR\n");
        return 2;
    }
    try {
        const char* cache = std::getenv("QESTA_BAKE_CACHE");
        // Without the variable the cache path is empty, which turns caching off.
        const Bake::Folders folders{std::filesystem::absolute(argv[1]), std::filesystem::absolute(argv[2]),
                                    cache ? cache : ""};
        const Bake::Summary summary = Bake::BakeAll(Bake::AllBakers(), folders);
        for (const std::string& fault : summary.faults) fmt::print(stderr, "{}\n", fault);
        // A run that changed nothing prints no totals.
        if (summary.baked + summary.fetched + summary.removed > 0) {
            fmt::print("assets: {} baked, {} from the cache, {} unchanged, {} removed\n", summary.baked,
                       summary.fetched, summary.unchanged, summary.removed);
        }
        // One failed job is enough for status 1, even though the others were installed.
        return summary.faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "qesta-bake: {}\n", error.what());
        return 1;
    }
}
