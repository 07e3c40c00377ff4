/*
 * Keeps the local position, rotation and scale as the source and derives the world pose from them
 * when it is read. The local setters mark the transform and what lies below it stale, and the next
 * read recomputes through the parents. The world setters convert into the parent's space and then
 * go through the local ones. SetParent ties both together: it reads the world pose, changes the
 * link, and writes the pose back through the new parent.
 */
#include "engine/scene/transform.h"

namespace Engine {

void Transform::SetLocalPosition(Vector3 position) {
    if (position == localPosition) return;
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == localRotation) return;
    localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    MarkStale();
}

Quaternion Transform::Rotation() const {
    if (isStale) Recompute();
    return worldRotation;
}

Vector3 Transform::LossyScale() const {
    // Taking the world rotation out of the world matrix leaves the scale on the diagonal. Skew
    // lands beside the diagonal and is dropped.
    const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {unrotated[0].x, unrotated[1].y, unrotated[2].z};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // Normalized so that rounding errors do not build up when a rotation is read and set again
    // many times.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

Matrix4 Transform::WorldToLocal() const {
    const Matrix4& matrix = LocalToWorld();
    // Zero, subnormal, infinite and NaN determinants all give the zero matrix. A scale of 1e-13 on
    // each axis does too, since 1e-39 is subnormal for a float.
    return std::isnormal(glm::determinant(glm::mat3(matrix))) ? glm::inverse(matrix) : Matrix4(0);
}

void Transform::MarkStale() {
    // Below a stale transform all is marked already, so many changes between two reads walk the
    // subtree once.
    if (std::exchange(isStale, true)) return;
    for (const Ref<Transform>& child : children) child.Prefetch();
    for (const Ref<Transform>& child : children) child->MarkStale();
}

void Transform::Recompute() const {
    localToWorld = TRS(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (const Transform* above = parent.Get()) {
        // This call also refreshes the parent, which is why the next line may read its
        // worldRotation directly. In the other order it could be an old value.
        localToWorld = above->LocalToWorld() * localToWorld;
        worldRotation = above->worldRotation * localRotation;
    }
    isStale = false;
    ++version;
}

void Transform::Detach() {
    const Ref<Transform> former = std::exchange(parent, nullptr);
    if (!former) return;
    std::erase(former->children, Ref(this));
    former->NotifyChildrenChanged();
}

void Transform::NotifyChildrenChanged() {
    for (const auto& component : GetGameObject()->GetComponents<Component>())
        if (component->lifeStage != Stage::Asleep && !component->isEnding)
            component->Notify("OnTransformChildrenChanged", &Component::OnTransformChildrenChanged);
}

void Transform::SetParent(const Ref<Transform>& newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(this)) throw std::logic_error(Name() + " cannot lie below itself");

    // Read while the old parent is still linked, as all three depend on it.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    // `newParent` may be an element of a list that changes here.
    const Ref<Transform> above = newParent;
    Detach();
    parent = above;
    if (above) above->children.emplace_back(this);
    // The reads above left this transform fresh with the old parent's matrix, so it must be marked
    // after the new link is made.
    MarkStale();

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // With a scale of 1, LossyScale gives what the parents contribute along this object's
        // axes, so the rotation has to be set before. A wanted 6 under an inherited 2 becomes 3.
        // An axis that inherits 0 takes the wanted scale as it is, which avoids dividing by zero.
        SetLocalScale(Vector3(1));
        const Vector3 inherited = LossyScale();
        SetLocalScale(glm::mix(scale / inherited, scale, glm::equal(inherited, Vector3(0))));
    }

    GetGameObject()->RefreshActivity();
    for (const auto& component : GetComponentsInChildren<Component>(true))
        if (component->lifeStage != Stage::Asleep)
            component->Notify("OnTransformParentChanged", &Component::OnTransformParentChanged);
    if (above) above->NotifyChildrenChanged();
}

Ref<Transform> Transform::Root() {
    return parent ? parent->Root() : this;
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    return ancestor == this || (parent && parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    // Only the first child of a name is entered. If it lacks the rest of the path, a later sibling
    // of the same name is not tried.
    for (const Ref<Transform>& child : children)
        if (child->Name() == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    return {};
}

// Goes depth first: a match deep below the first child comes before the second child itself.
Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    for (const Ref<Transform>& child : children) {
        if (child->Name() == name) return child;
        if (Ref<Transform> found = child->FindDescendant(name)) return found;
    }
    return {};
}

}  // namespace Engine
