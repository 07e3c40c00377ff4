#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "engine/base/node.h"

namespace Engine {

struct AssetFile;

/// A binary glTF 2.0 file, mirrored in x into our space. Its default part is a template of its nodes; its named parts
/// are its clips and meshes. A glTF material stands for our material of that path. A mesh with a second set of texture
/// coordinates uses lightmap 0 and casts no moving shadow.
class Model : public Asset {
public:
    /// Throws for a file that is damaged or inconsistent.
    explicit Model(const AssetFile& file);

    AssetRef<Asset> Part(std::string_view name) override;

private:
    Node description;
    std::weak_ptr<Asset> wholeTemplate;
    std::map<std::string, AssetRef<Asset>, std::less<>> parts;
};

}  // namespace Engine
