/*
 * Reads and replaces files through POSIX calls and reports failure by return value. Creating
 * folders, reading and the steps of a replacement ask Allows, so that a subclass can make one of
 * them fail. A replacement fills a temporary file, syncs it, closes it and renames it over the
 * target, and only then syncs the folder.
 */
#include "engine/host/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/base/files.h"

namespace Engine {
namespace {

// One call may take only part of the bytes: of 10 with 4 taken, 6 go round again. Empty input
// succeeds without a call.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

/// Makes a rename durable. Either file is whole without it, so a failure is of no consequence.
void SyncFolder(const std::filesystem::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

bool FileSystem::Exists(const std::filesystem::path& path) const {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool FileSystem::CreateFolders(const std::filesystem::path& folder) {
    if (!Allows(Step::CreateFolders)) return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories also returns false for a folder that already exists, so the answer comes
    // from looking.
    return std::filesystem::is_directory(folder, error);
}

std::optional<std::string> FileSystem::Read(const std::filesystem::path& path) {
    return Allows(Step::Read) ? ReadWholeFile(path) : std::nullopt;
}

bool FileSystem::Replace(const std::filesystem::path& path, std::string_view bytes) {
    // The process id keeps two running games from writing into each other's file.
    const std::string temporary = path.string() + "." + std::to_string(getpid()) + ".tmp";
    const int file = Allows(Step::Open) ? open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666) : -1;
    if (file < 0) return false;

    // The sync must precede the rename, or a power cut could leave `path` naming a file whose
    // bytes never reached the disk.
    const bool isWritten = Allows(Step::Write) && WriteAll(file, bytes) && Allows(Step::Sync) && fsync(file) == 0;
    // Closing comes before the question, so that a refused step leaves no descriptor open.
    const bool isClosed = close(file) == 0 && Allows(Step::Close);
    if (!isWritten || !isClosed || !Allows(Step::Rename) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

}  // namespace Engine
