#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/base/object_heap.h"

namespace Engine {

class Fields;

/// The base of scene objects, components, assets and whatever else content names by type.
/// Always made with `std::make_shared` or `MakeShared`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive = false; }

    /// Declares the authored fields and wirable operations (engine/assets/fields.h), the base class's first.
    /// It is called often and must do nothing else.
    virtual void Describe(Fields&) {}
    /// Follows every write through the declaration: loading, cloning and animation.
    virtual void OnFieldsChanged() {}

    /// A routine can keep a destroyed object's memory in use; a Ref to it is empty all the same.
    bool IsDestroyed() const { return !*alive; }
    /// The class name without its namespace.
    std::string TypeName() const;

protected:
    void MarkDestroyed() { *alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive = MakeShared<bool>(true);
};

std::string ShortTypeName(const std::type_info& type);

/// Thrown by going through an empty Ref or AssetRef.
class EmptyReference : public std::logic_error {
public:
    using logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyReference(const std::type_info& reference);

/// How many entries ahead a loop over scattered objects asks for the one it will reach.
inline constexpr std::size_t PrefetchDistance = 8;

/// A checked handle to an Object, or to an interface that one implements. It does not own its target and is empty once
/// that is destroyed. `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target) {
        if (!target) return;
        if constexpr (std::derived_from<U, Object>)
            alive = static_cast<const Object*>(target)->alive;
        else
            alive = dynamic_cast<const Object&>(*target).alive;
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), alive(other.alive) {}

    /// Null when empty.
    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* live = Get();
        if (!live) [[unlikely]]
            ThrowEmptyReference(typeid(Ref));
        return live;
    }
    T& operator*() const { return *operator->(); }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All empty handles are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

    /// Starts loading the handle's target into the cache, for loops that go through many handles.
    void Prefetch() const {
        __builtin_prefetch(alive.get());
        __builtin_prefetch(target);
    }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
