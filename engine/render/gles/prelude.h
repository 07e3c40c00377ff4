#pragma once

#include <string>

namespace Engine::Gpu {

/// What every shader's source is appended to.
std::string Prelude(bool isVertexStage);

}  // namespace Engine::Gpu
