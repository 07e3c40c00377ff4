/*
 * Turns a collider's own fields and its object's transform into the one world-space rounded box
 * that casts sweep against. WorldShape sets the centre and rotation, then passes the unsigned
 * scale to the subclass's Measure. Each Measure fills in only what its kind needs, and the rest
 * stays zero.
 */
#include "engine/physics/collider.h"

#include "engine/assets/fields.h"

namespace Engine {

void Collider::Describe(Fields& fields) {
    fields("center", center);
}

Collider::Shape Collider::WorldShape() const {
    const Transform& transform = *GetTransform();
    Shape shape{transform.TransformPoint(center), transform.Rotation()};
    Measure(shape, glm::abs(transform.LossyScale()));
    return shape;
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

void BoxCollider::Measure(Shape& shape, Vector3 scale) const {
    shape.extents = glm::abs(size) * scale / 2.0f;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

void SphereCollider::Measure(Shape& shape, Vector3 scale) const {
    shape.rounding = radius * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("height", height);
    fields("direction", direction);
}

void CapsuleCollider::Measure(Shape& shape, Vector3 scale) const {
    const int axis = static_cast<int>(direction);
    shape.rounding = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // With the default fields at scale 1 this is 2 / 2 - 0.5 = 0.5. A height below the diameter
    // gives 0, which leaves a sphere.
    shape.extents[axis] = std::max(height * scale[axis] / 2 - shape.rounding, 0.0f);
}

}  // namespace Engine
