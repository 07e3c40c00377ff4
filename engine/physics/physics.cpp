#include "engine/physics/physics.h"

#include "engine/base/run_wide.h"
#include "engine/scene/active_list.h"

namespace Engine {
namespace {

using Colliders = ActiveList<Collider>;

/// How near counts as touching, in metres.
constexpr float Skin = 1e-4f;
constexpr int MaximumSteps = 48;

/// Moves a sphere along the ray until it touches the shape. The gap to a convex shape is a convex function of the
/// distance travelled, so Newton's steps never overshoot, and once the gap stops closing it never will again.
std::optional<RaycastHit> Sweep(const Collider::Shape& shape, const Ray& ray, float radius, float maxDistance) {
    const Quaternion toLocal = glm::conjugate(shape.rotation);
    const Ray local{toLocal * (ray.origin - shape.center), toLocal * ray.direction};
    Vector3 normal{};
    float distance = 0;
    for (int step = 0; step < MaximumSteps && distance <= maxDistance; ++step) {
        const Vector3 centre = local.GetPoint(distance);
        const Vector3 nearest = glm::clamp(centre, -shape.extents, shape.extents);
        const float separation = glm::distance(centre, nearest);
        const float gap = separation - shape.rounding - radius;
        if (separation > Skin) normal = (centre - nearest) / separation;
        if (gap <= Skin) {
            if (step == 0) break;
            const Vector3 point = shape.center + shape.rotation * (nearest + normal * shape.rounding);
            return RaycastHit{{}, distance, point, shape.rotation * normal};
        }
        const float closingRate = -glm::dot(normal, local.direction);
        if (closingRate <= 0) break;
        distance += gap / closingRate;
    }
    return std::nullopt;
}

}  // namespace

void Collider::OnEnable() {
    RunWide<Colliders>().Add(this);
}
void Collider::OnDisable() {
    RunWide<Colliders>().Remove(this);
}

int Physics::Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask mask) {
    return SphereCast(ray, 0, hits, maxDistance, mask);
}

int Physics::SphereCast(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance, LayerMask mask) {
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    std::size_t count = 0;
    RunWide<Colliders>().ForEach([&](Collider& collider) {
        if (count == hits.size() || !mask.Contains(collider.GetGameObject()->Layer())) return;
        if (const auto hit = Sweep(collider.WorldShape(), unitRay, radius, maxDistance)) {
            hits[count] = *hit;
            hits[count++].collider = &collider;
        }
    });
    return static_cast<int>(count);
}

}  // namespace Engine
