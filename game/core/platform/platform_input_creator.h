#pragma once

#include <memory>

namespace Corvalen::EngineLibrary {

class IPlatformInputSubSystem;

struct PlatformInputCreator {
    /// The key table for the headset device in use.
    static std::unique_ptr<IPlatformInputSubSystem> GetPlatformInputSubSystem();
};

}  // namespace Corvalen::EngineLibrary
