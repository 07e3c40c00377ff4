#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The player's files. Nothing here throws.
class FileSystem {
public:
    enum class Step { CreateFolders = 0, Open = 1, Write = 2, Sync = 3, Close = 4, Rename = 5, Read = 6 };

    virtual ~FileSystem() = default;

    bool Exists(const std::filesystem::path& path) const;
    bool CreateFolders(const std::filesystem::path& folder);
    std::optional<std::string> Read(const std::filesystem::path& path);

    /// Writes a temporary file beside `path`, syncs it and renames it, so that whatever step fails or is interrupted,
    /// `path` is the whole old file or the whole new one. False means that the old one stands.
    bool Replace(const std::filesystem::path& path, std::string_view bytes);

protected:
    /// Asked before each step; a test fails the step by answering false.
    virtual bool Allows(Step) { return true; }
};

}  // namespace Engine
