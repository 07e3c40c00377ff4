#pragma once

#include <filesystem>

namespace Corvalen {

/// Registers the types, mounts the baked assets and opens the boot scene in the running application.
/// Throws when the assets or that scene are missing.
void StartGame(const std::filesystem::path& assetFolder);

}  // namespace Corvalen
