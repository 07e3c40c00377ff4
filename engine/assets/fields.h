#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/layer_mask.h"
#include "engine/assets/read_context.h"
#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace Engine {

/// Leads from the objects and components of a tree to those of its copy.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { copies[original] = copy; }

    /// What lies outside the tree stands for itself.
    template <class T>
    Ref<T> Map(const Ref<T>& original) const {
        const auto found = copies.find(dynamic_cast<const Object*>(original.Get()));
        return found == copies.end() ? original : Ref<T>(dynamic_cast<T*>(found->second));
    }

private:
    std::unordered_map<const Object*, Object*> copies;
};

/// Reads any type that a field can have (see Fields). A null node leaves the value as it is. Throws ContentError.
template <class T>
void ReadValue(T& value, const Node& node, ReadContext& context);
template <class T>
void CopyValue(T& copy, const T& original, const CloneMap& clones);

/// The one declaration of an object's authored fields and wirable operations, filled by its `Describe`.
///
///     fields("dimTime", dimTime);
///     fields.Operation("SetGazedAt", this, &Target::SetGazedAt);
///
/// A field can be: bool, a number, std::string, an enumeration, Vector2/3/4, Quaternion (authored as Euler angles),
/// Rect, Color, Curve, LayerMask, Event, Node (left unread); Ref<T> to an object, component or interface; AssetRef<T>;
/// a record, that is any type with `void Describe(Fields&)`; a type with `void Read(const Node&, ReadContext&)`;
/// std::shared_ptr to a record, or to an Object chosen by its `type`; and std::vector, std::array, std::optional or
/// std::map (with string, number or enumeration keys) of those. `Describe` needs the complete types.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* address;
        const std::type_info* type;
        int floatCount;
        void (*read)(void* value, const Node& node, ReadContext& context);
        void (*copy)(void* copy, const void* original, const CloneMap& clones);

        /// Null when the field has another type.
        template <class T>
        T* As() const {
            return *type == typeid(T) ? static_cast<T*>(address) : nullptr;
        }
        /// The components of a float, vector, rectangle or colour; empty for any other field.
        std::span<float> Floats() const { return {static_cast<float*>(address), static_cast<std::size_t>(floatCount)}; }
    };

    struct WirableOperation {
        std::string_view name;
        /// Reads the argument (a null node for none) and gives the call, which is valid while the object lives.
        std::function<std::function<void()>(const Node& argument, ReadContext& context)> bind;
    };

    Fields() = default;
    /// The declaration of an object or record.
    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    /// `name` must outlive the declaration; it is normally a literal.
    template <class T>
    void operator()(std::string_view name, T& value) {
        constexpr bool IsFloats = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
                                  std::same_as<T, Vector4> || std::same_as<T, Color> || std::same_as<T, Rect>;
        fields.push_back({name, &value, &typeid(T), IsFloats ? static_cast<int>(sizeof(value) / sizeof(float)) : 0,
                          [](void* field, const Node& node, ReadContext& context) {
                              ReadValue(*static_cast<T*>(field), node, context);
                          },
                          [](void* copy, const void* original, const CloneMap& clones) {
                              CopyValue(*static_cast<T*>(copy), *static_cast<const T*>(original), clones);
                          }});
    }

    /// A method with no parameter or one, that events in content may call.
    template <class Self, class Class, class Result, class... Parameter>
    void Operation(std::string_view name, Self* self, Result (Class::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1, "a wirable operation takes at most one argument");
        static_assert(!std::same_as<Result, Routine>, "wire the method that starts the routine");
        operations.push_back({name, [=](const Node& argument, [[maybe_unused]] ReadContext& context) {
                                  CheckArgument(name, argument, sizeof...(Parameter) == 1);
                                  return std::function<void()>(
                                      std::bind(method, self, ReadArgument<Parameter>(argument, context)...));
                              }});
    }

    const std::vector<Field>& All() const { return fields; }
    /// Null when there is none.
    const Field* Find(std::string_view name) const;
    const WirableOperation* FindOperation(std::string_view name) const;

    /// Sets the fields from a map. A key that is neither a field nor among `otherKeys` is an error.
    void Read(const Node& map, ReadContext& context, std::initializer_list<std::string_view> otherKeys = {}) const;
    void ReadField(const Node::Entry& entry, ReadContext& context) const;
    /// `original` must declare the same fields.
    void CopyFrom(const Fields& original, const CloneMap& clones) const;

private:
    static void CheckArgument(std::string_view operation, const Node& argument, bool isExpected);

    template <class Parameter>
    static std::remove_cvref_t<Parameter> ReadArgument(const Node& argument, ReadContext& context) {
        std::remove_cvref_t<Parameter> value{};
        ReadValue(value, argument, context);
        return value;
    }

    std::vector<Field> fields;
    std::vector<WirableOperation> operations;
};

namespace Detail {

template <class T, template <class...> class Family>
inline constexpr bool IsA = false;
template <template <class...> class Family, class... Arguments>
inline constexpr bool IsA<Family<Arguments...>, Family> = true;

template <class T>
inline constexpr bool IsArray = false;
template <class T, std::size_t Size>
inline constexpr bool IsArray<std::array<T, Size>> = true;

template <class T>
concept Record = requires(T& record, Fields& fields) { record.Describe(fields); };

/// A list of keys `[time, value]` joined by straight lines, or `[time, value, inTangent, outTangent]`.
Curve ReadCurve(const Node& node);
[[noreturn]] void FailOnLength(const Node& list, std::size_t expected);

}  // namespace Detail

template <class T>
void ReadValue(T& value, const Node& node, [[maybe_unused]] ReadContext& context) {
    using Detail::IsA;
    if (node.IsNull()) return;
    if constexpr (requires { value.Read(node, context); }) {
        value.Read(node, context);
    } else if constexpr (std::same_as<T, bool>) {
        value = node.AsBool();
    } else if constexpr (std::integral<T>) {
        value = static_cast<T>(node.AsInt());
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(node.AsDouble());
    } else if constexpr (std::is_enum_v<T>) {
        value = node.AsEnum<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        value = node.AsString();
    } else if constexpr (std::same_as<T, Vector2>) {
        value = node.AsVector2();
    } else if constexpr (std::same_as<T, Vector3>) {
        value = node.AsVector3();
    } else if constexpr (std::same_as<T, Vector4>) {
        value = node.AsVector4();
    } else if constexpr (std::same_as<T, Quaternion>) {
        value = Euler(node.AsVector3());
    } else if constexpr (std::same_as<T, Rect>) {
        const Vector4 parts = node.AsVector4();
        value = {parts.x, parts.y, parts.z, parts.w};
    } else if constexpr (std::same_as<T, Color>) {
        value = node.AsColor();
    } else if constexpr (std::same_as<T, Curve>) {
        value = Detail::ReadCurve(node);
    } else if constexpr (std::same_as<T, Node>) {
        value = node;
    } else if constexpr (IsA<T, Ref>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        value = context.ReadReference(node, TypeFilter::Of<Target>()).template As<Target>();
    } else if constexpr (IsA<T, AssetRef>) {
        using Target = typename T::element_type;
        value = context.ReadAsset(node, TypeFilter::Of<Target>()).template As<Target>();
    } else if constexpr (IsA<T, std::shared_ptr>) {
        using Target = typename T::element_type;
        if constexpr (std::derived_from<Target, Object>) {
            value = std::dynamic_pointer_cast<Target>(context.ReadObject(node, TypeFilter::Of<Target>()));
        } else {
            if (!value) value = std::make_shared<Target>();
            ReadValue(*value, node, context);
        }
    } else if constexpr (IsA<T, std::optional>) {
        ReadValue(value.emplace(), node, context);
    } else if constexpr (IsA<T, std::vector>) {
        value.clear();
        for (const Node& item : node.Items()) {
            typename T::value_type element{};
            ReadValue(element, item, context);
            value.push_back(std::move(element));
        }
    } else if constexpr (Detail::IsArray<T>) {
        if (node.Items().size() != value.size()) Detail::FailOnLength(node, value.size());
        for (std::size_t i = 0; i < value.size(); ++i) ReadValue(value[i], node.Items()[i], context);
    } else if constexpr (IsA<T, std::map>) {
        value.clear();
        for (const Node::Entry& entry : node.Entries()) {
            typename T::key_type key{};
            ReadValue(key, entry.value.Derive(Node::Scalar(entry.key)), context);
            ReadValue(value[key], entry.value, context);
        }
    } else {
        static_assert(Detail::Record<T>, "this type cannot be an authored field");
        Fields::Of(value).Read(node, context);
    }
}

template <class T>
void CopyValue(T& copy, const T& original, [[maybe_unused]] const CloneMap& clones) {
    using Detail::IsA;
    if constexpr (requires { copy.CopyFrom(original, clones); }) {
        copy.CopyFrom(original, clones);
    } else if constexpr (IsA<T, Ref>) {
        copy = clones.Map(original);
    } else if constexpr (IsA<T, std::vector> && !std::same_as<T, std::vector<bool>>) {
        copy.resize(original.size());
        for (std::size_t i = 0; i < original.size(); ++i) CopyValue(copy[i], original[i], clones);
    } else if constexpr (Detail::IsArray<T>) {
        for (std::size_t i = 0; i < original.size(); ++i) CopyValue(copy[i], original[i], clones);
    } else if constexpr (IsA<T, std::map>) {
        copy.clear();
        for (const auto& [key, element] : original) CopyValue(copy[key], element, clones);
    } else if constexpr (IsA<T, std::optional>) {
        copy.reset();
        if (original) CopyValue(copy.emplace(), *original, clones);
    } else if constexpr (IsA<T, std::shared_ptr>) {
        // Objects described in place are shared like assets; records are the component's own.
        copy = original;
        if constexpr (!std::derived_from<typename T::element_type, Object>) {
            if (original) CopyValue(*(copy = std::make_shared<typename T::element_type>()), *original, clones);
        }
    } else if constexpr (Detail::Record<T>) {
        Fields::Of(copy).CopyFrom(Fields::Of(const_cast<T&>(original)), clones);
    } else {
        copy = original;
    }
}

}  // namespace Engine
