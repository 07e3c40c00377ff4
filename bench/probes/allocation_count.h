#pragma once

#include <cstdint>

namespace Bench {

/// How often this thread has called operator new, which is how all of the engine and the game allocate. The GL driver
/// goes through malloc, except while it compiles a shader.
std::int64_t AllocationCount();

}  // namespace Bench
