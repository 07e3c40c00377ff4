#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

class Sprite;

/// Shows a sprite, or a plain rectangle when it has never had one.
class Image : public Graphic, public ILayoutElement {
public:
    /// A sprite with borders is sliced unless the type says otherwise. A filled one shows clockwise from the top.
    enum class Type { Sliced = 0, Simple = 1, Filled = 2 };

    void Describe(Fields& fields) override;
    /// An authored sprite is made ready to be drawn in the next drawn frame, which for a loaded template is one that
    /// its load covers, rather than when it is first seen.
    void OnFieldsChanged() override;

    const AssetRef<Sprite>& GetSprite() const { return sprite; }
    /// Taking the sprite away leaves the image empty.
    void SetSprite(AssetRef<Sprite> newSprite);
    float FillAmount() const { return fillAmount; }
    /// Clamped to 0-1.
    void SetFillAmount(float amount);

    /// The size of the sprite as it was drawn.
    float PreferredSize(Axis axis) override;

protected:
    void BuildMesh(GraphicMesh& mesh, const Rect& rect) override;

private:
    Vector2 SpriteSize() const;
    void AddSlices(GraphicMesh& mesh, const Rect& area, const Rect& uv) const;
    void AddFilled(GraphicMesh& mesh, const Rect& area, const Rect& uv) const;

    AssetRef<Sprite> sprite;
    Type type = Type::Sliced;
    bool preserveAspect = false;
    float borderScale = 1;
    bool fillCenter = true;
    float fillAmount = 1;

    bool expectsSprite = false;
    const Texture* warmedTexture = nullptr;
};

}  // namespace Engine
