#pragma once

#include <typeindex>

namespace Common {

/// Tells an authoring tool which type of asset a field should hold. It has no effect in play.
class RestrictionType {
public:
    explicit RestrictionType(std::type_index type) : type(type) {}

    std::type_index Type() const { return type; }

private:
    std::type_index type;
};

}  // namespace Common
