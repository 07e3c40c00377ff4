/*
 * Casts rays and spheres from the origin at colliders spawned from short descriptions, and
 * compares the hits with distances worked out by hand. A radius of 0 stands for a plain ray.
 */
#include "engine/physics/physics.h"

#include "tests/support/engine_test.h"

using namespace Engine;

namespace {

using Casts = EngineTest;
constexpr Ray Ahead{{0, 0, 0}, ForwardAxis};

TEST_F(Casts, MeetEachShapeWhereItsSurfaceIs) {
    // The box four deep is met at 5 - 2 = 3. The sphere of 0.5 passes a box edge 0.3 to its side,
    // so it stops sqrt(0.25 - 0.09) = 0.4 before the face at 4.5, at 4.1. Shapes behind the start,
    // beyond 10 or around the start are not met.
    const struct {
        const char* object;
        float radius;
        std::optional<float> distance;
    } cases[] = {
        {"{position: [0, 0, 5], scale: [1, 1, 4], components: {BoxCollider: }}", 0, 3},
        {"{position: [0, 0, 5], rotation: [0, 45, 0], components: {BoxCollider: }}", 0, 5 - std::sqrt(0.5f)},
        {"{position: [0, 0, 5], components: {BoxCollider: {size: [1, 1, 0]}}}", 0, 5},
        {"{position: [0.8, 0, 5], components: {BoxCollider: }}", 0, std::nullopt},
        {"{position: [0.8, 0, 5], components: {BoxCollider: }}", 0.5f, 4.1f},
        {"{position: [0.6, 0, 5], scale: 2, components: {SphereCollider: }}", 0, 4.2f},
        {"{position: [0, 0, 5], components: {CapsuleCollider: {direction: Z}}}", 0.25f, 3.75f},
        {"{position: [0, 1.1, 5], components: {CapsuleCollider: }}", 0, std::nullopt},
        {"{position: [0, 0, -5], components: {SphereCollider: }}", 0, std::nullopt},
        {"{position: [0, 0, 11], components: {SphereCollider: }}", 0, std::nullopt},
        {"{components: {SphereCollider: }}", 0, std::nullopt},
    };
    for (const auto& [description, radius, distance] : cases) {
        SCOPED_TRACE(description);
        const auto object = Spawn(description);
        RaycastHit hits[1];
        ASSERT_EQ(Physics::SphereCast(Ahead, radius, hits, 10), distance ? 1 : 0);
        if (distance) {
            EXPECT_NEAR(hits[0].distance, *distance, 1e-3f);
            // The hit point lies on the surface; one radius along the normal is the centre of the
            // cast sphere, which must be on the ray.
            EXPECT_THAT(hits[0].point + hits[0].normal * radius, IsNear(Ahead.GetPoint(*distance), 1e-3f));
        }
        // Keeps this shape out of the casts of the next cases.
        object->SetActive(false);
    }
}

TEST_F(Casts, KeepToTheMaskAndTheBuffer) {
    for (const char* layer : {"3", "3", "3", "4"})
        Spawn(std::string("{position: [0, 0, 2], components: {SphereCollider: }, layer: ") + layer + "}");
    RaycastHit hits[2];
    // Three spheres are on layer 3, but the buffer holds two hits.
    EXPECT_EQ(Physics::Raycast(Ahead, hits, 10, 1 << 3), 2);
    EXPECT_EQ(Physics::Raycast(Ahead, hits, 10, 1 << 4), 1);
}

}  // namespace
