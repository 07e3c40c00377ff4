/*
 * Turns authored layer names and numbers into the bits of a mask, starting from all bits or none
 * and changing one bit for each listed layer.
 */
#include "engine/assets/layer_mask.h"

#include "engine/assets/type_registry.h"
#include "engine/base/node.h"
#include "engine/base/run_wide.h"

namespace Engine {

int ReadLayer(const Node& node) {
    const std::string& name = node.AsString();
    // Registered names come first, so a layer whose name consists of digits wins over the number.
    if (const auto layer = RunWide<TypeRegistry>().FindLayer(name)) return *layer;
    const bool isNumber = !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
    if (!isNumber || node.AsInt() > 31)
        node.Fail("expected a layer's name or a number from 0 to 31, found \"" + name + '"');
    return node.AsInt();
}

void LayerMask::Read(const Node& node, ReadContext&) {
    if (node.IsMap()) {
        node.AllowKeys({"except"});
        bits = -1;
        // `{except: [0, 2]}` goes from -1 to -2 and then to -6.
        for (const Node& layer : node["except"].Items()) *this = Without(ReadLayer(layer));
    } else if (node.IsScalar() && node.AsString() == "Everything") {
        bits = -1;
    } else {
        bits = 0;
        for (const Node& layer : node.Items()) *this = With(ReadLayer(layer));
    }
}

}  // namespace Engine
