#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    float distance = 0;  ///< How far the ray's origin, or the sphere's centre, travelled.
    Vector3 point{};     ///< On the collider's surface.
    Vector3 normal{};
};

/// A shape that casts can hit while the component is enabled. It follows its object's pose and scale.
class Collider : public Component {
public:
    /// Every collider is a box with rounded edges, in world space: a sphere has no extents and a box no rounding.
    struct Shape {
        Vector3 center{};
        Quaternion rotation = IdentityRotation;
        Vector3 extents{};
        float rounding = 0;
    };

    void Describe(Fields& fields) override;

    Vector3 Center() const { return center; }
    Shape WorldShape() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Sets the extents and the rounding for an object of that (unsigned) scale.
    virtual void Measure(Shape& shape, Vector3 scale) const = 0;

    Vector3 center{};
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { size = value; }

private:
    void Measure(Shape& shape, Vector3 scale) const override;

    Vector3 size{1};
};

/// Stays round: the largest of the three scales counts.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }

private:
    void Measure(Shape& shape, Vector3 scale) const override;

    float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    void Describe(Fields& fields) override;

private:
    void Measure(Shape& shape, Vector3 scale) const override;

    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
    Direction direction = Direction::Y;
};

}  // namespace Engine
