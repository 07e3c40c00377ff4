#pragma once

#include <any>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "tools/bake/frame/job.h"

namespace Bake {

/// What a baker sees while it plans. Planning happens on every run, so it should be quick and leave the work to jobs.
class Plan {
public:
    Plan(std::filesystem::path contentDir, std::filesystem::path outDir);

    /// The source files whose names end in `suffix`, relative to the content folder and sorted.
    std::vector<std::string> Sources(std::string_view suffix = {}) const;
    /// The same for the asset folder, which holds the finished outputs of the earlier stages.
    std::vector<std::string> BakedFiles(std::string_view suffix = {}) const;
    bool HasSource(const std::string& path) const;

    std::filesystem::path Content(const std::string& path) const { return contentDir / path; }
    std::filesystem::path Baked(const std::string& path) const { return outDir / path; }

    void Add(Job job) { jobs.push_back(std::move(job)); }
    /// Reports a fault in one source (start `message` with its path) and lets planning go on. The bake then fails.
    void Report(std::string message) { faults.push_back(std::move(message)); }

    /// A value that several bakers need, made as `T(plan)` on first use and kept until the bake ends.
    template <class T>
    const T& Shared() {
        std::any& slot = shared[typeid(T)];
        if (!slot.has_value()) slot.emplace<T>(*this);
        return std::any_cast<const T&>(slot);
    }

    std::vector<Job> TakeJobs() { return std::exchange(jobs, {}); }
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

private:
    std::filesystem::path contentDir;
    std::filesystem::path outDir;
    std::vector<std::string> sources;
    std::vector<Job> jobs;
    std::vector<std::string> faults;
    std::map<std::type_index, std::any> shared;
};

}  // namespace Bake
