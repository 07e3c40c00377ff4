/*
 * Brings the bakers' outputs up to date, redoing only jobs whose key differs from the one in their
 * stamp. For each stage in rising order, the main thread plans jobs and hashes their inputs,
 * worker threads run or fetch the pending ones, and the main thread then counts results and
 * removes outputs that no job claims any more. Stamps are taken out of the initial set as jobs
 * match them, so the rest point to jobs that are gone, not yet planned or lost to a failed
 * planner.
 */
#include "tools/bake/frame/bake.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/base/manifest.h"
#include "engine/base/node.h"
#include "tools/bake/frame/code_hash.h"
#include "tools/bake/frame/files.h"
#include "tools/bake/frame/hash.h"
#include "tools/bake/frame/stamps.h"

namespace fs = std::filesystem;

namespace Bake {
namespace {

/// Makes a second baker of the same asset folder wait for the first.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        fs::create_directories(folder);
        // Close-on-exec keeps programs started by jobs from inheriting the descriptor, as an
        // inherited copy would hold the lock after this one is closed.
        descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0) flock(descriptor, LOCK_EX);
    }
    ~FolderLock() {
        if (descriptor >= 0) close(descriptor);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

struct Task {
    enum class Outcome { Pending = 0, Unchanged = 1, Fetched = 2, Baked = 3, Failed = 4 };

    const Baker* baker = nullptr;
    Job job;
    std::string id;  ///< Names its stamp and its private folder.
    Stamp stamp;     ///< The previous run's, until this run's outputs are in place.
    std::string key;
    Outcome outcome = Outcome::Pending;
    std::string fault;

    // Adds the job's name unless the message starts with it: for job `a.yaml`, "bad size" becomes
    // "a.yaml: bad size".
    void Fail(const std::string& message) {
        outcome = Outcome::Failed;
        fault = message.starts_with(job.name) ? message : job.name + ": " + message;
    }
};

// Adding, renaming or dropping a matching file changes the result just as an edit does. Prefixes
// are compared as plain text, so `font` also matches `fonts/a.cpp`.
std::string CodeHash(const Baker& baker) {
    Hash hash;
    for (const CodeFile& file : CodeFiles()) {
        if (std::ranges::any_of(baker.code, [&](const std::string& prefix) { return file.path.starts_with(prefix); })) {
            hash.Add(file.path).Add(file.hash);
        }
    }
    return hash.Hex();
}

class Run {
public:
    explicit Run(const Folders& folders)
        : folders(folders),
          stampDir(folders.out / ".bake/stamps"),
          workDir(folders.out / ".bake/work"),
          plan(folders.content, folders.out),
          lock(stampDir),
          unmatchedStamps(ReadStamps(stampDir)) {
        // The lock is held by now, so whatever lies here was left by a run that was cut short.
        fs::remove_all(workDir);
        // A job whose output is gone runs again.
        const std::vector<std::string> damaged = Engine::Manifest::FindDamaged(folders.out);
        for (const std::string& path : ListFiles(folders.out))
            if (std::ranges::count(damaged, path) > 0) fs::remove(folders.out / path);
        // Stays absent until BakeAll has run the last stage, so planners that list the asset
        // folder do not see it.
        fs::remove(folders.out / Engine::Manifest::FileName);
    }

    void BakeStage(std::span<const Baker> bakers, int stage) {
        std::vector<Task> tasks;
        for (const Baker& baker : bakers) {
            if (baker.stage == stage) PlanTasks(baker, tasks);
        }
        // Gathered before the tasks run, because a task that succeeds replaces its old stamp, and
        // with it the list of files it used to make.
        std::vector<std::string> oldOutputs;
        for (const Task& task : tasks) {
            oldOutputs.insert(oldOutputs.end(), task.stamp.outputs.begin(), task.stamp.outputs.end());
        }
        RunTasks(tasks);
        for (const Task& task : tasks) Account(task);

        // Stamps of later stages wait for their turn. Those of a planner that threw are kept,
        // since a job missing from its plan may still exist. The others, including those of bakers
        // that are gone, are dropped with their outputs.
        std::erase_if(unmatchedStamps, [&](const auto& entry) {
            const auto& [id, stamp] = entry;
            const auto baker = std::ranges::find(bakers, stamp.baker, &Baker::name);
            if (baker != bakers.end() && (baker->stage > stage || unplanned.contains(baker->name))) return false;
            oldOutputs.insert(oldOutputs.end(), stamp.outputs.begin(), stamp.outputs.end());
            fs::remove(stampDir / id);
            return true;
        });
        for (const std::string& path : oldOutputs) {
            // A path that passed from one job to another of this stage is in `makers` by now and
            // stays.
            if (!makers.contains(path) && fs::remove(folders.out / path)) ++summary.removed;
        }
    }

    const Summary& Result() const { return summary; }

private:
    // Jobs added before a planner threw are still used. All bakers share `plan`, so jobs and
    // faults are taken out here before the next one plans.
    void PlanTasks(const Baker& baker, std::vector<Task>& tasks) {
        try {
            baker.plan(plan);
        } catch (const std::exception& error) {
            plan.Report(error.what());
            unplanned.insert(baker.name);
        }
        const std::string code = CodeHash(baker);
        std::set<std::string> names;
        for (Job& job : plan.TakeJobs()) {
            if (!names.insert(job.name).second) {
                plan.Report(fmt::format("{}: planned twice by {}", job.name, baker.name));
                continue;
            }
            Task& task = tasks.emplace_back(Task{.baker = &baker, .job = std::move(job)});
            task.id = Hash().Add(baker.name).Add(task.job.name).Hex();
            if (auto old = unmatchedStamps.extract(task.id)) task.stamp = std::move(old.mapped());
            // An input that cannot be read fails this job alone, which keeps its old stamp and
            // outputs.
            try {
                task.key = Key(task, code);
                if (IsUpToDate(task)) task.outcome = Task::Outcome::Unchanged;
            } catch (const std::exception& error) {
                task.Fail(error.what());
            }
        }
        for (std::string& fault : plan.TakeFaults()) AddFault(std::move(fault));
    }

    // Baked inputs are read from the asset folder, so the stages that make them must have ended
    // first.
    std::string Key(const Task& task, const std::string& code) {
        Hash hash;
        // Outputs in YAML are stored packed, so a new packed form bakes them all again.
        hash.Add(task.id).Add(code).Add(task.job.settings).Add(fmt::format("packed {}", Engine::Node::PackedVersion));
        for (const std::string& path : task.job.inputs) hash.Add(path).Add(FileHash(folders.content / path));
        for (const std::string& path : task.job.bakedInputs) hash.Add(path).Add(FileHash(folders.out / path));
        return hash.Hex();
    }

    // Hashes a file once per run. An empty entry means not hashed yet, and a read that throws
    // leaves it so. Only planning calls this, on one thread, so the map has no lock.
    const std::string& FileHash(const fs::path& file) {
        std::string& hash = fileHashes[file.native()];
        if (hash.empty()) hash = Hash().Add(ReadFile(file)).Hex();
        return hash;
    }

    // Neither a new job's empty key nor "unfinished" can equal a real key, which has 32 hex
    // digits.
    bool IsUpToDate(const Task& task) const {
        return task.stamp.key == task.key && std::ranges::all_of(task.stamp.outputs, [&](const auto& path) {
                   return fs::exists(folders.out / path);
               });
    }

    // The counter hands each index to one worker, so no two threads touch the same task. The
    // workers are destroyed before the counter and join as they go, so this returns only when all
    // tasks have ended.
    void RunTasks(std::vector<Task>& tasks) const {
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (size_t index = next++; index < tasks.size(); index = next++) {
                    if (tasks[index].outcome == Task::Outcome::Pending) RunTask(tasks[index]);
                }
            });
        }
    }

    void RunTask(Task& task) const {
        Workspace workspace(folders.content, folders.out, workDir / task.id);
        try {
            const bool usesCache = !folders.cache.empty() && task.baker->isWorthCaching;
            const fs::path cached = folders.cache / task.key;
            if (usesCache && fs::is_directory(cached)) {
                for (const std::string& path : ListFiles(cached)) fs::copy_file(cached / path, workspace.Output(path));
                task.outcome = Task::Outcome::Fetched;
            } else {
                task.job.work(workspace);
                for (const std::string& path : workspace.Outputs()) {
                    if (!fs::exists(workspace.Staging() / path)) throw std::runtime_error(path + " was not written");
                }
                // Must come before Install, which moves the files out of the staging folder.
                if (usesCache) Store(workspace, cached);
                task.outcome = Task::Outcome::Baked;
            }
            Install(task, workspace);
        } catch (const std::exception& error) {
            task.Fail(error.what());
        }
        // The error code keeps a failed clean-up from throwing out of the thread, which would end
        // the program.
        std::error_code ignored;
        fs::remove_all(workDir / task.id, ignored);
    }

    /// An entry appears whole or not at all. Losing the race for it, or a cache that cannot be written, is no fault.
    void Store(const Workspace& workspace, const fs::path& entry) const {
        // The draft lies beside the entry so that one rename puts it in place, and the random
        // number keeps bakers storing the same key apart.
        const fs::path draft =
            folders.cache / fmt::format(".{}-{:x}", entry.filename().string(), std::random_device()());
        std::error_code error;
        fs::create_directories(draft, error);
        if (!error) fs::copy(workspace.Staging(), draft, fs::copy_options::recursive, error);
        if (!error) fs::rename(draft, entry, error);
        if (error) fs::remove_all(draft, error);
    }

    void Install(Task& task, const Workspace& workspace) const {
        // Until the last file is in place the stamp matches nothing, so an interrupted run is made up for.
        Stamp stamp{task.baker->name, "unfinished", workspace.Outputs()};
        WriteStamp(stampDir / task.id, stamp);
        for (const std::string& path : stamp.outputs) {
            fs::create_directories((folders.out / path).parent_path());
            fs::rename(workspace.Staging() / path, folders.out / path);
        }
        stamp.key = task.key;
        WriteStamp(stampDir / task.id, stamp);
        task.stamp = std::move(stamp);
    }

    // A failed task normally still carries its old stamp, so its earlier outputs are claimed here
    // and BakeStage does not remove them.
    void Account(const Task& task) {
        summary.unchanged += task.outcome == Task::Outcome::Unchanged;
        summary.fetched += task.outcome == Task::Outcome::Fetched;
        summary.baked += task.outcome == Task::Outcome::Baked;
        if (task.outcome == Task::Outcome::Failed) AddFault(task.fault);
        for (const std::string& path : task.stamp.outputs) {
            const auto [first, isFirst] = makers.try_emplace(path, Maker{task.job.name, task.id});
            if (isFirst) continue;
            AddFault(fmt::format("{}: {} is also made from {}", task.job.name, path, first->second.name));
            // Either may have written last, so whichever remains must run again.
            fs::remove(stampDir / task.id);
            fs::remove(stampDir / first->second.id);
        }
    }

    void AddFault(std::string line) {
        std::ranges::replace(line, '\n', ' ');
        summary.faults.push_back(std::move(line));
    }

    struct Maker {
        std::string name;
        std::string id;
    };

    // Refers to the caller's object, which must outlive the run.
    const Folders& folders;
    const fs::path stampDir;
    const fs::path workDir;
    Plan plan;
    // Members are initialised in this order: the lock has to precede the stamps, or they could be
    // read while another baker writes them.
    FolderLock lock;
    std::map<std::string, Stamp> unmatchedStamps;  ///< Those that no job of this run has answered to so far.
    std::set<std::string> unplanned;               ///< Bakers whose planner threw.
    std::map<std::string, Maker> makers;           ///< By output path.
    std::map<std::string, std::string> fileHashes;
    Summary summary;
};

}  // namespace

// The set sorts the stages and drops repeats. `run` holds the lock until the function returns, so
// the manifest is written under it.
Summary BakeAll(std::span<const Baker> bakers, const Folders& folders) {
    std::set<int> stages;
    for (const Baker& baker : bakers) stages.insert(baker.stage);
    Run run(folders);
    for (const int stage : stages) run.BakeStage(bakers, stage);
    WriteFile(folders.out / Engine::Manifest::FileName,
              Engine::Manifest::Describe(folders.out, ListFiles(folders.out)));
    return run.Result();
}

}  // namespace Bake
