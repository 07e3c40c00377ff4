#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// Shows any texture, such as a photo or a camera's target; nothing without one.
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    const AssetRef<Texture>& GetTexture() const { return texture; }
    void SetTexture(AssetRef<Texture> newTexture);

protected:
    void BuildMesh(GraphicMesh& mesh, const Rect& rect) override;

private:
    AssetRef<Texture> texture;
    bool preserveAspect = false;
};

}  // namespace Engine
