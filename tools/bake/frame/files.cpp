/*
 * Reads, writes and lists files for the baker, turning failed reads and writes into exceptions.
 */
#include "tools/bake/frame/files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/base/files.h"

namespace fs = std::filesystem;

namespace Bake {

std::string ReadFile(const fs::path& file) {
    std::optional<std::string> bytes = Engine::ReadWholeFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk may show in the stream's state only after this.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> paths;
    // Joining with "" adds the trailing slash to be cut: for `out` the length is 4, and
    // `out/a/b.png` becomes `a/b.png`.
    const size_t prefixLength = (folder / "").native().size();
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->path().filename().native().starts_with('.')) {
            // Keeps the walk out of dotted folders such as `.bake`.
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            paths.push_back(entry->path().native().substr(prefixLength));
        }
    }
    std::ranges::sort(paths);
    return paths;
}

std::string WithExtension(std::string_view path, std::string_view extension) {
    const size_t slash = path.rfind('/');
    // Searching from the slash skips dots in folder names: `A.x/b.sound.yaml` is cut at 5, after
    // `A.x/b`. Without a dot the whole path is kept.
    const size_t dot = path.find('.', slash == std::string_view::npos ? 0 : slash);
    return std::string(path.substr(0, dot)).append(extension);
}

}  // namespace Bake
