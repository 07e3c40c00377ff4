#pragma once

#include <cstdint>

namespace Engine {

class Node;
class ReadContext;

/// One bit for each layer. Authored as `Everything`, a list of layers, or `{except: [layers]}`.
struct LayerMask {
    std::int32_t bits = -1;

    constexpr LayerMask(std::int32_t bits = -1) : bits(bits) {}
    constexpr operator std::int32_t() const { return bits; }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask With(int layer) const { return bits | 1 << layer; }
    constexpr LayerMask Without(int layer) const { return bits & ~(1 << layer); }

    void Read(const Node& node, ReadContext& context);
};

/// A layer given by its registered name or its number.
int ReadLayer(const Node& node);

}  // namespace Engine
