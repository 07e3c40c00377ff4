/*
 * Shapes a string into glyphs, breaks it into lines and adds a textured quad for each glyph that
 * has ink. Shaping is kept until Invalidate, while wrapping is redone for each size tried; both
 * live in the shared layout, and whoever reads its lines gets those of the last Wrap. The layout
 * counts in ems, so lengths are divided by the font size on the way in and multiplied on the way
 * out. The font is used without a check in the helpers, so callers ask CanShow first.
 */
#include "engine/ui/text.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::max();

// In ems.
constexpr float SpacingUnit = 0.01f;
/// The part of a line's box that no letter reaches, and that may stick out of the rectangle.
constexpr float LineSlack = 0.2f;
// Lets a text fit a rectangle that is narrower by rounding alone.
constexpr float WidthSlack = 0.01f;
/// What a glyph's quad keeps round its ink, for the soft edge.
constexpr float EdgeRoom = 0.07f;
/// The outermost part of the field, which an outline leaves free for its own soft edge.
constexpr float FieldRim = 0.03f;

Rect Inset(const Rect& rect, Vector2 amount) {
    return RectBetween(rect.Min() + amount, rect.Max() - amount);
}

/// `trim` ems are taken off each side of the cell, since empty pixels cost as much to draw as ink.
Patch GlyphPatch(const Typeface& face, const Glyph& glyph, Vector2 pen, float size, float trim) {
    const Vector2 cell(glyph.width, glyph.height);
    const Vector2 topLeft = pen + Vector2(glyph.left, glyph.top) * size;
    const Vector2 extent = cell / face.pixelsPerEm * size;
    const Vector2 atlas(face.atlasWidth, face.atlasHeight);
    // The atlas counts v downwards, so the quad's lower edge gets the larger v and this rectangle
    // has a negative height. That is why the trim below changes sign for v.
    const Rect uv = RectBetween(Vector2(glyph.x, glyph.y + cell.y) / atlas, Vector2(glyph.x + cell.x, glyph.y) / atlas);
    return Patch::Quad(Inset({topLeft.x, topLeft.y - extent.y, extent.x, extent.y}, Vector2(trim * size)),
                       Inset(uv, Vector2(trim, -trim) * face.pixelsPerEm / atlas));
}

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("font", font);
    fields("material", material);
    fields("fontSize", fontSize);
    fields("minFontSize", minFontSize);
    fields("alignment", alignment);
    fields("wrap", wrap);
    fields("maxWidth", maxWidth);
    fields("lineSpacing", lineSpacing);
    fields("characterSpacing", characterSpacing);
    fields("bold", bold);
    fields("outlineWidth", outlineWidth);
    fields("outlineColor", outlineColor);
}

void Text::OnFieldsChanged() {
    Invalidate();
}

void Text::SetText(std::string_view newText) {
    if (newText == text) return;
    text = newText;
    Invalidate();
}

void Text::SetFont(AssetRef<FontAsset> newFont) {
    if (!newFont || newFont == font) return;
    // Only replacing a font drops the material; one that was there before the first font stays.
    if (font) material = nullptr;
    font = std::move(newFont);
    Invalidate();
}

void Text::SetFontMaterial(AssetRef<Material> newMaterial) {
    material = std::move(newMaterial);
    // A material changes the ink but no line breaks, so the shaping remains valid.
    SetVerticesDirty();
}

void Text::Set(float& field, float value) {
    if (std::exchange(field, value) != value) Invalidate();
}

void Text::Invalidate() {
    isShaped = false;
    SetShapeDirty();
}

void Text::Shape() {
    if (std::exchange(isShaped, true)) return;
    // Bold letters grow on both sides, hence twice the growth between them.
    layout.Shape(font->Face(), text, characterSpacing * SpacingUnit + (bold ? 2 * font->Face().boldGrowth : 0));
}

float Text::LineAdvance() const {
    return font->Face().lineHeight + lineSpacing * SpacingUnit;
}

float Text::WrapWidth(float areaWidth, float size) const {
    // An area 300 wide at size 30 wraps at 10 ems.
    return wrap && areaWidth > 0 ? areaWidth / size : Unlimited;
}

bool Text::IsBalanced() const {
    return AlignmentPoint(alignment).x == 0.5f || maxWidth > 0;
}

// Measures at the full font size, even if Arrange would shrink the text. The height depends on the
// rectangle's present width, so the width has to be settled first.
float Text::PreferredSize(Axis axis) {
    if (!CanShow()) return 0;
    Shape();
    // A plate behind balanced lines should be no wider than they are.
    layout.Wrap(WrapWidth(axis == Horizontal ? maxWidth : GetRectTransform()->Size().x, fontSize),
                axis == Horizontal && IsBalanced());
    return (axis == Horizontal ? layout.Width() : layout.Height(LineAdvance())) * fontSize;
}

// Leaves the layout wrapped for the size it was asked about, which Arrange builds on.
bool Text::Fits(Vector2 area, float size) {
    layout.Wrap(WrapWidth(area.x, size));
    // A side of no length sets no limit.
    return !layout.HasSplitWord() && (area.x <= 0 || layout.Width() - WidthSlack <= area.x / size) &&
           (area.y <= 0 || layout.Height(LineAdvance()) - LineSlack <= area.y / size + WidthSlack);
}

float Text::Arrange(Vector2 area) {
    Shape();
    // Text that may not shrink keeps its size and overflows.
    if (Fits(area, fontSize) || minFontSize <= 0 || minFontSize >= fontSize) return fontSize;

    // Six halvings leave 1/64 of the range: between 10 and 42 the result is within 0.5 of the
    // limit.
    constexpr int Halvings = 6;
    float smallEnough = minFontSize;
    float tooLarge = fontSize;
    for (int i = 0; i < Halvings; ++i) {
        const float size = (smallEnough + tooLarge) / 2;
        (Fits(area, size) ? smallEnough : tooLarge) = size;
    }
    // The last size tried may have been too large, so the lines are wrapped again for the one
    // returned. If no tried size fitted, that is the smallest size, which can still overflow.
    Fits(area, smallEnough);
    return smallEnough;
}

float Text::ShownFontSize() {
    return CanShow() ? Arrange(GetRectTransform()->Size()) : fontSize;
}

int Text::LineCount() {
    if (!CanShow()) return 0;
    Arrange(GetRectTransform()->Size());
    return static_cast<int>(layout.Lines().size());
}

bool Text::IsOverflowing() {
    return CanShow() && !Fits(GetRectTransform()->Size(), ShownFontSize());
}

std::string Text::MissingCharacters() const {
    return font ? font->MissingCharacters(text) : text;
}

FieldInk Text::ChooseInk() const {
    const Typeface& face = font->Face();
    // An outline set on the text itself takes precedence over the material's.
    const bool usesMaterial = outlineWidth <= 0 && material;
    const float outline = usesMaterial ? material->GetFloat("_OutlineWidth") : outlineWidth;
    const float growth = bold ? face.boldGrowth : 0;
    // The field falls from 0.5 at the letter's edge to 0 at the spread. With a spread of 0.25 an
    // em is worth 2, so a growth of 0.05 moves the face's edge to 0.4. An outline is capped at
    // 0.22 ems there, which keeps its edge at 0.06 or more.
    const float valuePerEm = 0.5f / face.spread;

    FieldInk ink{.valuePerTexel = valuePerEm / face.pixelsPerEm,
                 .faceEdge = 0.5f - growth * valuePerEm,
                 .outlineEdge = 0.5f - std::min(growth + std::max(outline, 0.0f), face.spread - FieldRim) * valuePerEm};
    if (outline > 0) ink.outlineColor = usesMaterial ? material->GetColor("_OutlineColor") : outlineColor;
    return ink;
}

void Text::BuildMesh(GraphicMesh& mesh, const Rect& rect) {
    if (!CanShow()) return;
    const Typeface& face = font->Face();
    const Vector2 align = AlignmentPoint(alignment);
    const float size = Arrange(rect.Size());
    // Fits wraps without balancing, so the lines are evened out only after the size is known.
    if (IsBalanced()) layout.Wrap(WrapWidth(rect.width, size), true);

    mesh.paint = {
        .texture = font->Atlas(), .isDistanceField = true, .isInFront = material && !material->State().depthTest};
    mesh.ink = ChooseInk();
    // The empty border outside the outermost edge, less the room for softness: an edge at 0.4 with
    // a spread of 0.25 leaves 0.2 ems, of which 0.13 are trimmed.
    const float trim = std::max(mesh.ink.outlineEdge * 2 * face.spread - EdgeRoom, 0.0f);

    const float height = layout.Height(LineAdvance()) * size;
    // Starts at the top of the block of lines and goes down. An alignment of 1 puts that top at
    // the rectangle's top, and 0 puts the block's bottom at its bottom.
    float baseline = rect.y + (rect.height - height) * align.y + height - Typeface::Ascent * size;
    for (const TextLayout::Line& line : layout.Lines()) {
        const float left = rect.x + (rect.width - line.width * size) * align.x;
        const auto characters = layout.Characters().subspan(line.begin, line.end - line.begin);
        for (const TextLayout::Character& character : characters) {
            if (!character.glyph || character.glyph->width == 0) continue;
            // Positions run on through the whole text, so the line's first one is taken off. An
            // empty line never gets here, and so never asks for its first character.
            const Vector2 pen(left + (character.x - characters.front().x) * size, baseline);
            mesh.Add(GlyphPatch(face, *character.glyph, pen, size, trim));
        }
        baseline -= LineAdvance() * size;
    }
}

void WorldText::Describe(Fields& fields) {
    Text::Describe(fields);
    fields("sortingOrder", sortingOrder);
    fields("drawInFront", drawInFront);
}

void WorldText::Awake() {
    Text::Awake();
    canvas = GetComponent<Canvas>();
    // A canvas already on the object keeps its render mode, while an added one is set to world
    // space before it is attached. The sorting settings below apply to both.
    if (!canvas) {
        const auto added = MakeShared<Canvas>();
        added->SetRenderMode(RenderMode::WorldSpace);
        GetGameObject()->Attach(added);
        canvas = added.get();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    canvas->SetDrawInFront(drawInFront);
}

void WorldText::SetSortingOrder(int order) {
    sortingOrder = order;
    // Before Awake there is no canvas yet, and Awake hands on the stored order.
    if (canvas) canvas->SetSortingOrder(order);
}

}  // namespace Engine
