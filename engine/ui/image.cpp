#include "engine/ui/image.h"

#include "engine/assets/fields.h"
#include "engine/base/run_wide.h"
#include "engine/render/sprite.h"
#include "engine/ui/alignment.h"
#include "engine/ui/drawing/canvas_system.h"

namespace Engine {
namespace {

/// A sprite with this many pixels to the world's unit has one for each unit of a canvas.
constexpr float ReferencePixelsPerUnit = 100;

/// Keeps the part of `patch` that lies up to half a turn clockwise of the hand at `turns` from the top.
void CutAtHand(Patch& patch, const Rect& area, float turns) {
    const float angle = turns * 2 * Pi;
    const Vector2 normal = Vector2(std::cos(angle), -std::sin(angle)) / area.Size();
    patch.Cut(normal, glm::dot(normal, area.Center()));
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("type", type);
    fields("preserveAspect", preserveAspect);
    fields("borderScale", borderScale);
    fields("fillCenter", fillCenter);
    fields("fillAmount", fillAmount);
}

void Image::OnFieldsChanged() {
    Graphic::OnFieldsChanged();
    // Animations write fields every frame; a texture is made ready once for each image.
    const AssetRef<Texture> texture = sprite ? sprite->GetTexture() : nullptr;
    if (!texture || texture.get() == std::exchange(warmedTexture, texture.get())) return;
    RunWide<CanvasSystem>().WarmUp(texture);
}

void Image::SetSprite(AssetRef<Sprite> newSprite) {
    if (expectsSprite && newSprite == sprite) return;
    sprite = std::move(newSprite);
    expectsSprite = true;
    SetShapeDirty();
}

void Image::SetFillAmount(float amount) {
    if (Clamp01(amount) == fillAmount) return;
    fillAmount = Clamp01(amount);
    SetVerticesDirty();
}

float Image::PreferredSize(Axis axis) {
    // A picture with borders is a backdrop, and takes the size of what lies on it.
    return sprite && sprite->Border() == Vector4(0) ? SpriteSize()[axis] : -1;
}

Vector2 Image::SpriteSize() const {
    return sprite->GetRect().Size() * (ReferencePixelsPerUnit / sprite->PixelsPerUnit());
}

void Image::BuildMesh(GraphicMesh& mesh, const Rect& rect) {
    if ((!sprite && expectsSprite) || rect.width <= 0 || rect.height <= 0) return;
    Rect area = rect;
    Rect uv{0, 0, 1, 1};
    if (sprite) {
        mesh.paint.texture = sprite->GetTexture();
        uv = sprite->UvRect();
        if (preserveAspect) area = FitInside(rect, SpriteSize(), -rect.Min() / rect.Size());
    }
    if (type == Type::Filled) {
        AddFilled(mesh, area, uv);
    } else if (type == Type::Sliced && sprite && sprite->Border() != Vector4(0)) {
        AddSlices(mesh, area, uv);
    } else {
        mesh.Add(Patch::Quad(area, uv));
    }
}

void Image::AddSlices(GraphicMesh& mesh, const Rect& area, const Rect& uv) const {
    const Vector4 border = sprite->Border();
    const Vector2 before(border.x, border.y);
    const Vector2 after(border.z, border.w);
    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    float unitsPerPixel = borderScale * ReferencePixelsPerUnit / sprite->PixelsPerUnit();
    for (const Axis axis : {Horizontal, Vertical}) {
        const float both = before[axis] + after[axis];
        if (both > 0) unitsPerPixel = std::min(unitsPerPixel, area.Size()[axis] / both);
    }
    const Vector2 uvPerPixel = uv.Size() / sprite->GetRect().Size();
    const std::array stops{area.Min(), area.Min() + before * unitsPerPixel, area.Max() - after * unitsPerPixel,
                           area.Max()};
    const std::array uvStops{uv.Min(), uv.Min() + before * uvPerPixel, uv.Max() - after * uvPerPixel, uv.Max()};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& at) {
                return RectBetween({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            const Rect slice = cell(stops);
            if (slice.width <= 0 || slice.height <= 0 || (row == 1 && column == 1 && !fillCenter)) continue;
            mesh.Add(Patch::Quad(slice, cell(uvStops)));
        }
    }
}

void Image::AddFilled(GraphicMesh& mesh, const Rect& area, const Rect& uv) const {
    const float amount = Clamp01(fillAmount);
    if (amount == 0) return;
    const Patch whole = Patch::Quad(area, uv);
    if (amount == 1) return mesh.Add(whole);
    // A patch is convex, so each half of the turn has its own.
    for (const float start : {0.0f, 0.5f}) {
        if (amount <= start) break;
        Patch sector = whole;
        CutAtHand(sector, area, start);
        if (amount < start + 0.5f) CutAtHand(sector, area, amount - 0.5f);
        mesh.Add(sector);
    }
}

}  // namespace Engine
