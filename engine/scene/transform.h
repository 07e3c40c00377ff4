#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// An object's place in the hierarchy and in space. Names without "Local" are in world space.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return Engine::EulerAngles(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    /// The scale along the object's own axes, which cannot show skew.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Euler(angles)); }
    void LookAt(Vector3 point, Vector3 up = UpAxis) { SetRotation(LookRotation(point - Position(), up)); }

    Vector3 Right() const { return Rotation() * RightAxis; }
    Vector3 Up() const { return Rotation() * UpAxis; }
    Vector3 Forward() const { return Rotation() * ForwardAxis; }

    const Matrix4& LocalToWorld() const {
        if (isStale) Recompute();
        return localToWorld;
    }
    /// The zero matrix when a scale is 0.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld() * Vector4(point, 1); }
    Vector3 InverseTransformPoint(Vector3 point) const { return WorldToLocal() * Vector4(point, 1); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return glm::conjugate(Rotation()) * direction; }

    /// Differs from its earlier value whenever the world pose may have changed since; for caches.
    std::uint32_t Version() const {
        if (isStale) Recompute();
        return version;
    }

    const Ref<Transform>& Parent() const { return parent; }
    /// Makes this the last child. Throws when `newParent` lies below this transform.
    void SetParent(const Ref<Transform>& newParent, bool worldPositionStays = true);
    Ref<Transform> Root();
    /// True for the transform itself too.
    bool IsChildOf(const Ref<Transform>& ancestor) const;

    /// Copy the list before a loop that adds or moves children.
    const std::vector<Ref<Transform>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Transform> GetChild(int index) const { return children.at(index); }

    /// The child at a path of names, such as "Head/Hair"; "" is this transform.
    Ref<Transform> Find(std::string_view path);
    /// The first descendant of that name, at any depth.
    Ref<Transform> FindDescendant(std::string_view name) const;

private:
    friend class GameObject;
    friend class World;

    void MarkStale();
    void Recompute() const;
    void Detach();
    void NotifyChildrenChanged();

    Vector3 localPosition{};
    Quaternion localRotation = IdentityRotation;
    Vector3 localScale{1};
    Ref<Transform> parent;
    std::vector<Ref<Transform>> children;

    // A stale transform has only stale descendants.
    mutable bool isStale = true;
    mutable std::uint32_t version = 0;
    mutable Matrix4 localToWorld{1};
    mutable Quaternion worldRotation = IdentityRotation;
};

}  // namespace Engine
