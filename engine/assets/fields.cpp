/*
 * Does the work of Fields that needs no template: finding declared names, setting fields from a
 * map and copying them between declarations. A Field carries its address with read and copy
 * functions made for its type, so the loops here stay free of types. Mistakes in content are
 * reported through the node that holds them.
 */
#include "engine/assets/fields.h"

#include <fmt/format.h>

#include "engine/assets/inspection.h"
#include "engine/base/run_wide.h"

namespace Engine {

const Fields::Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const Fields::WirableOperation* Fields::FindOperation(std::string_view name) const {
    const auto found = std::ranges::find(operations, name, &WirableOperation::name);
    return found == operations.end() ? nullptr : &*found;
}

void Fields::Read(const Node& map, ReadContext& context, std::initializer_list<std::string_view> otherKeys) const {
    for (const Node::Entry& entry : map.Entries())
        if (std::ranges::find(otherKeys, entry.key) == otherKeys.end()) ReadField(entry, context);
}

void Fields::ReadField(const Node::Entry& entry, ReadContext& context) const {
    if (const Field* field = Find(entry.key)) {
        field->read(field->address, entry.value, context);
        // The observer, if there is one, hears of a field only after its value has been read.
        if (const auto* observer = FindRunWide<FieldObserver>()) observer->onRead(*field, entry.value);
        return;
    }
    std::vector<std::string_view> names;
    for (const Field& field : fields) names.push_back(field.name);
    entry.value.Fail(fmt::format("unknown field \"{}\"; expected one of: {}", entry.key, fmt::join(names, ", ")));
}

// Fields are paired by name, not by position, and one that the original lacks keeps its value.
void Fields::CopyFrom(const Fields& original, const CloneMap& clones) const {
    for (const Field& field : fields)
        if (const Field* source = original.Find(field.name)) field.copy(field.address, source->address, clones);
}

void Fields::CheckArgument(std::string_view operation, const Node& argument, bool isExpected) {
    // The two are equal just when something is wrong: no argument where one is expected, or one
    // where none is.
    if (argument.IsNull() == isExpected)
        argument.Fail(fmt::format("expected {} argument for {}", isExpected ? "an" : "no", operation));
}

Curve Detail::ReadCurve(const Node& node) {
    const std::vector<Node>& items = node.Items();
    std::vector<Curve::Key> keys;
    for (const Node& item : items) {
        const Vector4 key = item.Items().size() == 4 ? item.AsVector4() : Vector4(item.AsVector2(), 0, 0);
        // Equal times are allowed and make a step; the slope between them is taken as 0 below,
        // which avoids a division by zero.
        if (!keys.empty() && key.x < keys.back().time) item.Fail("expected the keys in order of time");
        keys.push_back({key.x, key.y, key.z, key.w});
    }
    // A second pass, because a slope needs both neighbours. Keys [0, 0] and [2, 1] give 0.5 for
    // the first one's outTangent and the second one's inTangent. Keys written with four numbers
    // keep their own tangents.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float length = keys[i].time - keys[i - 1].time;
        const float slope = length > 0 ? (keys[i].value - keys[i - 1].value) / length : 0;
        if (items[i - 1].Items().size() == 2) keys[i - 1].outTangent = slope;
        if (items[i].Items().size() == 2) keys[i].inTangent = slope;
    }
    return Curve(std::move(keys));
}

void Detail::FailOnLength(const Node& list, std::size_t expected) {
    list.Fail(fmt::format("expected a list of {}, found one of {}", expected, list.Items().size()));
}

}  // namespace Engine
