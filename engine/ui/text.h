#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/alignment.h"
#include "engine/ui/font_asset.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

class Canvas;

/// Distance-field text on a canvas. Sizes are in the units of its rectangle; without a font it shows nothing.
class Text : public Graphic, public ILayoutElement {
public:
    Text() { SetRaycastTarget(false); }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    const std::string& GetText() const { return text; }
    /// UTF-8, with "\n" for a line break.
    void SetText(std::string_view newText);

    const AssetRef<FontAsset>& Font() const { return font; }
    /// An empty font is ignored. One that replaces another brings its own plain material.
    void SetFont(AssetRef<FontAsset> newFont);
    /// Any font material works with any font.
    void SetFontMaterial(AssetRef<Material> newMaterial);

    /// The height of an em; the largest size when it may shrink.
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { Set(fontSize, size); }
    /// Both are added, in hundredths of an em.
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float spacing) { Set(lineSpacing, spacing); }
    float CharacterSpacing() const { return characterSpacing; }
    void SetCharacterSpacing(float spacing) { Set(characterSpacing, spacing); }

    /// The width on lines no longer than `maxWidth`, and the height at the rectangle's width, both at full size.
    float PreferredSize(Axis axis) override;

    /// The size after shrinking to fit.
    float ShownFontSize();
    int LineCount();
    /// Whether, at its smallest allowed size, the text leaves its rectangle or has a word split over two lines.
    bool IsOverflowing();
    /// The characters that the font lacks, each once; they show as boxes.
    std::string MissingCharacters() const;

protected:
    void BuildMesh(GraphicMesh& mesh, const Rect& rect) override;

private:
    void Set(float& field, float value);
    bool CanShow() const { return font && fontSize > 0; }
    void Invalidate();
    void Shape();
    /// The room for a line, in ems.
    float WrapWidth(float areaWidth, float size) const;
    float LineAdvance() const;
    bool IsBalanced() const;
    /// Breaks the lines for one size and tells whether they fit.
    bool Fits(Vector2 area, float size);
    /// Breaks the lines at the largest size that fits, and returns it.
    float Arrange(Vector2 area);
    FieldInk ChooseInk() const;

    std::string text;
    AssetRef<FontAsset> font;
    AssetRef<Material> material;
    float fontSize = 28;
    float minFontSize = 0;  ///< 0 for no shrinking.
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    float maxWidth = 0;  ///< 0 for none.
    float lineSpacing = 0;
    float characterSpacing = 0;
    bool bold = false;
    float outlineWidth = 0;  ///< Ems; 0 leaves the outline to the material.
    Color outlineColor = Color::Black;

    TextLayout layout;
    bool isShaped = false;
};

/// A text that stands in the world by itself, needing no canvas, and is sorted like a renderer.
class WorldText final : public Text {
public:
    void Describe(Fields& fields) override;

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

private:
    void Awake() override;

    int sortingOrder = 0;
    bool drawInFront = false;
    Ref<Canvas> canvas;
};

}  // namespace Engine
