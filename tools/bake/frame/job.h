#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Where a running job reads and writes. Its outputs reach the asset folder only if it ends without throwing.
class Workspace {
public:
    Workspace(std::filesystem::path contentDir, std::filesystem::path outDir, std::filesystem::path privateDir);

    /// The location of a source file, given relative to the content folder.
    std::filesystem::path Content(const std::string& path) const { return contentDir / path; }
    /// The location of an output of an earlier stage, given relative to the asset folder.
    std::filesystem::path Baked(const std::string& path) const { return outDir / path; }

    /// Makes `bytes` the output at `path`, relative to the asset folder. A `.yaml` output is given as YAML text and
    /// stored packed (see Engine::Node::Pack); text that is not valid YAML throws a ContentError.
    void Write(const std::string& path, std::string_view bytes);
    /// Declares an output and returns the file that the job (or a program it runs) must write for it.
    std::filesystem::path Output(const std::string& path);
    /// A file name for intermediate results, removed when the job ends.
    std::filesystem::path Scratch(const std::string& name) const;

    const std::vector<std::string>& Outputs() const { return outputs; }
    /// The folder in which the outputs wait.
    std::filesystem::path Staging() const { return privateDir / "out"; }

private:
    std::filesystem::path contentDir;
    std::filesystem::path outDir;
    std::filesystem::path privateDir;
    std::vector<std::string> outputs;
};

/// One piece of baking. It is skipped while its name, inputs, settings and its baker's code are unchanged, so the
/// work must depend on nothing else.
struct Job {
    /// Unique within its baker, and shown when the job fails: usually the path of the main source.
    std::string name;
    /// Every source file the work reads, relative to the content folder.
    std::vector<std::string> inputs;
    /// Every output of an earlier stage that the work reads, relative to the asset folder.
    std::vector<std::string> bakedInputs;
    /// Anything else the result depends on, such as values the planner took out of a larger file.
    std::string settings;
    /// Runs on any thread, beside other jobs and after the planner has returned. Fails by throwing.
    std::function<void(Workspace&)> work;
};

}  // namespace Bake
