/*
 * Registers the asset types and a YAML loader that builds the object described by the file's root;
 * a result that is not an asset becomes null.
 */
#include "engine/assets/types.h"

#include "engine/assets/label_table.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"

namespace Engine {

void RegisterAssetsTypes(TypeRegistry& types) {
    types.Add<Template, Scene, LabelTable>();
    types.AddFileLoader(".yaml", [](AssetFile& file) {
        const Node root = Node::Parse(file.bytes, file.fileName);
        return std::dynamic_pointer_cast<Asset>(ReadContext().ReadObject(root, TypeFilter::Of<Asset>()));
    });
}

}  // namespace Engine
