#pragma once

#include <span>

#include "engine/assets/layer_mask.h"
#include "engine/physics/collider.h"

/// Casts fill the caller's buffer, in no particular order, until it is full, and return the number of hits. A collider
/// that the cast starts inside, or overlapping, is not hit.
namespace Engine::Physics {

int Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask mask = {});
int SphereCast(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance, LayerMask mask = {});

}  // namespace Engine::Physics
