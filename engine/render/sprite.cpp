/*
 * Describes rectangles of textures, alone or in an atlas, and converts them from pixels to texture
 * coordinates. An atlas finishes its sprites in `OnFieldsChanged`, which gives them their names
 * and the common texture.
 */
#include "engine/render/sprite.h"

#include "engine/assets/fields.h"

namespace Engine {

Sprite::Sprite(AssetRef<Texture> texture, Vector2 pivot) : texture(std::move(texture)), pivot(pivot) {
    // `this->` is needed, as the parameter of the same name has already been moved from.
    if (this->texture) SetName(this->texture->Name());
}

void Sprite::Describe(Fields& fields) {
    fields("texture", texture);
    fields("rect", rect);
    fields("border", border);
    fields("pivot", pivot);
    fields("pixelsPerUnit", pixelsPerUnit);
}

Rect Sprite::GetRect() const {
    // A width of 0 stands for the whole texture.
    if (rect.width > 0 || !texture) return rect;
    return {0, 0, texture->Size().x, texture->Size().y};
}

Rect Sprite::UvRect() const {
    if (!texture) return {0, 0, 1, 1};
    const Rect pixels = GetRect();
    const Vector2 size = texture->Size();
    // An x of 64 and a width of 32 in a texture 256 wide become 0.25 and 0.125.
    return {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

void SpriteAtlas::Entry::Describe(Fields& fields) {
    fields("name", name);
    sprite->Describe(fields);
}

void SpriteAtlas::Describe(Fields& fields) {
    fields("texture", texture);
    fields("sprites", entries);
}

void SpriteAtlas::OnFieldsChanged() {
    for (const Entry& entry : entries) {
        entry.sprite->SetName(entry.name);
        // A sprite that names a texture of its own keeps it.
        if (!entry.sprite->texture) entry.sprite->texture = texture;
    }
}

AssetRef<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : found->sprite;
}

}  // namespace Engine
