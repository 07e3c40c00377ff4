/*
 * Plans the baking of SVGs, either gathered into atlases or one by one. `PlanPictures` starts with
 * the set of all SVGs, from which `PlanAtlas` strikes those it takes, so the atlases must be
 * planned before the rest. Planning only reads settings and links and adds steps. The drawing,
 * packing and writing happen in `BakeAtlas` and `BakePicture`, when a step's work runs.
 */
#include "tools/bake/pictures/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/base/node.h"
#include "tools/bake/frame/files.h"
#include "tools/bake/frame/plan.h"
#include "tools/bake/pictures/shelf_packer.h"
#include "tools/bake/pictures/svg.h"

namespace Bake {
namespace {

using Engine::Node;
using std::filesystem::path;

// Multiplied by a drawing's pixels per SVG unit it gives pixels per world unit: a scale of 2 gives
// 200. A sprite drawn at a finer scale therefore keeps its size in the world.
constexpr float SvgUnitsPerWorldUnit = 100;
/// Repeated edge pixels round each sprite, which keep its neighbours out of the smaller mipmaps.
constexpr int SpriteMargin = 4;

// The first name is the file's stem and the aliases follow. All of them get an entry with the same
// rectangle.
struct AtlasSprite {
    std::string source;
    std::vector<std::string> names;
};

/// Such a file only holds shapes for other SVGs to use.
bool IsShared(const std::string& source) {
    return path(source).filename().string().starts_with('_');
}

std::string SpriteKeys(const Drawing& drawing) {
    const Engine::Vector4& border = drawing.border;
    return fmt::format("border: [{}, {}, {}, {}], pivot: [{}, {}], pixelsPerUnit: {}", border.x, border.y, border.z,
                       border.w, drawing.pivot.x, drawing.pivot.y, drawing.scale * SvgUnitsPerWorldUnit);
}

void BakePicture(Workspace& workspace, const std::string& source) {
    const Drawing drawing = DrawSvg(workspace, source, 1);
    const std::string name = WithExtension(source, "");
    // A drawing with nothing but default settings needs no description beside it. Otherwise the
    // YAML file takes the plain name and the pixels move to `_Sheet`. The exact comparisons work
    // because untouched defaults come through unchanged.
    if (drawing.scale == 1 && drawing.border == Engine::Vector4(0) && drawing.pivot == Engine::Vector2(0.5f)) {
        workspace.Write(name + ".png", drawing.picture.EncodePng());
        return;
    }
    workspace.Write(name + "_Sheet.png", drawing.picture.EncodePng());
    workspace.Write(name + ".yaml",
                    fmt::format("{{type: Sprite, texture: {}_Sheet, {}}}\n", name, SpriteKeys(drawing)));
}

void BakeAtlas(Workspace& workspace, const std::string& name, const std::vector<AtlasSprite>& sprites, float scale) {
    std::vector<Drawing> drawings;
    std::vector<PackedCell> cells;
    for (const AtlasSprite& sprite : sprites) {
        // The reference lasts only until the next `emplace_back`, which may move the drawings, so
        // it is not kept beyond this round.
        const Picture& picture = drawings.emplace_back(DrawSvg(workspace, sprite.source, scale)).picture;
        // The cell includes the margin on both sides, so a picture 10 pixels wide asks for 18.
        // That is why the packer gets a gap of 0.
        cells.push_back({picture.width + 2 * SpriteMargin, picture.height + 2 * SpriteMargin});
    }
    const SheetSize size = PackShelves(cells, 0);

    Picture sheet(size.width, size.height);
    std::string yaml = fmt::format("type: SpriteAtlas\ntexture: {}_Sheet\nsprites:\n", name);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Picture& picture = drawings[i].picture;
        const int left = cells[i].x + SpriteMargin;
        const int top = cells[i].y + SpriteMargin;
        sheet.Paste(picture, left, top, SpriteMargin);
        for (const std::string& spriteName : sprites[i].names) {
            // The rectangle counts from the bottom of the sheet while the pixels count from the
            // top: a picture 10 high at row 4 of a sheet 64 high gets 50.
            yaml += fmt::format("- {{name: \"{}\", rect: [{}, {}, {}, {}], {}}}\n", spriteName, left,
                                sheet.height - top - picture.height, picture.width, picture.height,
                                SpriteKeys(drawings[i]));
        }
    }
    workspace.Write(name + "_Sheet.png", sheet.EncodePng());
    workspace.Write(name + ".yaml", yaml);
}

/// Takes the atlas's sources out of `loose`.
void PlanAtlas(Plan& plan, const std::string& source, std::set<std::string>& loose) {
    const Node settings = Node::Parse(ReadFile(plan.Content(source)), source);
    settings.AllowKeys({"folder", "scale", "aliases"});
    const std::string name = WithExtension(source, "");
    const std::string folder = settings.Find("folder") ? settings["folder"].AsString() : name;
    // Sprites in an atlas default to twice the scale of loose pictures. An SVG's own `data-scale`
    // overrides both.
    const float scale = settings.Find("scale") ? settings["scale"].AsFloat() : 2;

    std::vector<AtlasSprite> sprites;
    std::set<std::string> inputs{source};
    for (const std::string& svg : plan.Sources(".svg")) {
        // Only files directly in the folder count, not those in folders below it. Shared ones stay
        // in `loose`, where `PlanPictures` passes over them.
        if (path(svg).parent_path() != folder || IsShared(svg)) continue;
        // Struck out before the aliases are read, so that a mistake there does not turn the
        // atlas's SVGs into loose pictures.
        loose.erase(svg);
        sprites.push_back({svg, {path(svg).stem()}});
        // Sprites may use the same shared file, which the set lists once.
        for (const std::string& input : SvgInputs(plan, svg)) inputs.insert(input);
    }
    if (sprites.empty()) throw Engine::ContentError(fmt::format("{}: no SVGs in {}", source, folder));

    if (const Node* aliases = settings.Find("aliases")) {
        for (const auto& [original, names] : aliases->Entries()) {
            // Aliases name the original without folder or extension: `coin` in the folder `icons`
            // looks for `icons/coin.svg`.
            const auto sprite =
                std::ranges::find(sprites, fmt::format("{}/{}.svg", folder, original), &AtlasSprite::source);
            if (sprite == sprites.end()) names.Fail(fmt::format("the atlas has no sprite '{}'", original));
            for (const Node& alias : names.Items()) sprite->names.push_back(alias.AsString());
        }
    }
    plan.Add({.name = source,
              .inputs = {inputs.begin(), inputs.end()},
              .work = [name, sprites, scale](Workspace& workspace) { BakeAtlas(workspace, name, sprites, scale); }});
}

}  // namespace

void PlanPictures(Plan& plan) {
    const std::vector<std::string> svgs = plan.Sources(".svg");
    std::set<std::string> loose(svgs.begin(), svgs.end());
    for (const std::string& source : plan.Sources(".atlas.yaml")) {
        // A content error is reported and ends the planning of this atlas alone; the remaining
        // ones still get their turn.
        try {
            PlanAtlas(plan, source, loose);
        } catch (const Engine::ContentError& error) {
            plan.Report(error.what());
        }
    }
    for (const std::string& source : loose) {
        if (IsShared(source)) continue;
        plan.Add({.name = source, .inputs = SvgInputs(plan, source), .work = [source](Workspace& workspace) {
                      BakePicture(workspace, source);
                  }});
    }
}

}  // namespace Bake
