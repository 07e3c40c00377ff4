/*
 * Builds a typeface with a distance-field atlas from a font file. OutlineFont opens the file twice
 * over, with FreeType for outlines and stb_truetype for kerning. BuildTypeface has it draw each
 * character at three times the final size, and MakeDistanceField brings that down again. FillAtlas
 * then packs the fields into one sheet, and AddKerning comes last because it walks the glyphs that
 * FillAtlas has added. Measures leave here in ems, apart from the atlas cells, which are in
 * pixels.
 */
#include "tools/bake/fonts/typeface_builder.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fmt/format.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "tools/bake/fonts/distance_field.h"
#include "tools/bake/pictures/shelf_packer.h"

namespace Bake {
namespace {

// Must be odd, as MakeDistanceField needs a pixel at the centre of each block.
constexpr int Oversampling = 3;
constexpr float UnitsPerPixel = 64;  ///< FreeType's fixed point.
constexpr char32_t LastKernedCharacter = 0x2020;

struct DrawnGlyph {
    Engine::Glyph glyph;
    GreyPicture field;
};

class OutlineFont {
public:
    explicit OutlineFont(const TypefaceRecipe& recipe) : recipe(recipe) {
        std::ifstream file(recipe.file, std::ios::binary | std::ios::ate);
        if (!file) throw std::runtime_error(fmt::format("cannot read the font {}", recipe.file));
        // The file was opened at its end, so the position is its size; the next line goes back to
        // the start to read.
        bytes.resize(static_cast<std::size_t>(file.tellg()));
        file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));

        FT_Library newLibrary = nullptr;
        if (FT_Init_FreeType(&newLibrary) != 0) throw std::runtime_error("cannot start FreeType");
        library.reset(newLibrary);
        const int index = OpenFace();
        // A width of 0 means the same as the height. With 32 pixels per em, outlines come out at
        // 96.
        FT_Set_Pixel_Sizes(face.get(), 0, recipe.pixelsPerEm * Oversampling);
        // FreeType does not read the positioning table that holds the kerning.
        if (!stbtt_InitFont(&tables, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), index))) {
            throw std::runtime_error(fmt::format("cannot read the tables of {}", recipe.file));
        }
    }

    std::optional<DrawnGlyph> Draw(char32_t code) {
        const auto spelling = recipe.spellings.find(code);
        const std::u32string parts = spelling != recipe.spellings.end() ? spelling->second : std::u32string(1, code);

        FT_BBox box{};
        // This first pass only measures. The box grows over all parts, in FreeType units at the
        // oversampled size, and parts without points are left out so that their empty box does not
        // drag it to the origin.
        const std::optional<FT_Pos> advance = ForEachOutline(parts, [&](FT_Outline& outline) {
            if (outline.n_points == 0) return;
            FT_BBox part;
            FT_Outline_Get_CBox(&outline, &part);
            box = box.xMin == box.xMax ? part
                                       : FT_BBox{std::min(box.xMin, part.xMin), std::min(box.yMin, part.yMin),
                                                 std::max(box.xMax, part.xMax), std::max(box.yMax, part.yMax)};
        });
        // One missing part drops the whole character, rather than leaving a spelling half drawn.
        if (!advance) return std::nullopt;

        const auto em = static_cast<float>(recipe.pixelsPerEm);
        constexpr float Cell = UnitsPerPixel * Oversampling;
        // Cell is 64 * 3 = 192 units per final pixel. At 32 pixels per em, an advance of 3072
        // units is 16 pixels, or 0.5 em, before tracking.
        DrawnGlyph drawn{.glyph = {.code = code, .advance = *advance / Cell / em + recipe.tracking}};
        // A blank such as the space keeps its advance and an empty field, which takes up no pixels
        // in the atlas.
        if (box.xMin == box.xMax) return drawn;

        // Leaves room for the outline to grow and then for the field to fade to 0. Rounding
        // outwards to whole final pixels also makes the raster's sides multiples of Oversampling.
        const float margin = (recipe.spread + recipe.growth) * em;
        const int left = static_cast<int>(std::floor(box.xMin / Cell - margin));
        const int right = static_cast<int>(std::ceil(box.xMax / Cell + margin));
        const int bottom = static_cast<int>(std::floor(box.yMin / Cell - margin));
        const int top = static_cast<int>(std::ceil(box.yMax / Cell + margin));
        const GreyPicture coverage = Rasterise(parts, left * Oversampling, bottom * Oversampling,
                                               (right - left) * Oversampling, (top - bottom) * Oversampling);
        drawn.field = MakeDistanceField(coverage, Oversampling, recipe.spread * em, recipe.growth * em);
        // Half of the tracking goes before the glyph; the advance already holds all of it, so the
        // other half falls behind.
        drawn.glyph.left = left / em + recipe.tracking / 2;
        drawn.glyph.top = top / em;
        return drawn;
    }

    float Kerning(char32_t first, char32_t second) const {
        // Glyph indices from FreeType are valid for stb_truetype because both opened the same face
        // of the same bytes. The result is in font units, hence the division: -50 at 1000 units
        // per em is -0.05.
        const int units = stbtt_GetGlyphKernAdvance(&tables, static_cast<int>(FT_Get_Char_Index(face.get(), first)),
                                                    static_cast<int>(FT_Get_Char_Index(face.get(), second)));
        return static_cast<float>(units) / face->units_per_EM;
    }

private:
    int OpenFace() {
        // A font collection holds several faces. The loop ends at the first whose family name
        // matches exactly, or throws when FreeType can open no further index.
        for (int index = 0;; ++index) {
            FT_Face candidate = nullptr;
            if (FT_New_Memory_Face(library.get(), bytes.data(), std::ssize(bytes), index, &candidate) != 0) {
                throw std::runtime_error(fmt::format("{} has no face '{}'", recipe.file, recipe.family));
            }
            face.reset(candidate);
            if (face->family_name && recipe.family == face->family_name) return index;
        }
    }

    /// Visits the outlines of `parts`, set side by side, and returns their advance; nothing when one is missing.
    template <class Visit>
    std::optional<FT_Pos> ForEachOutline(const std::u32string& parts, Visit visit) {
        FT_Pos pen = 0;
        for (const char32_t part : parts) {
            const FT_UInt index = FT_Get_Char_Index(face.get(), part);
            // Index 0 is the font's mark for a missing character. Hinting would bend the outline
            // to the oversampled grid, and an embedded bitmap would have no outline to visit.
            if (index == 0 || FT_Load_Glyph(face.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
                return std::nullopt;
            }
            FT_Outline_Translate(&face->glyph->outline, pen, 0);
            // The outline lives in the face's single glyph slot and is replaced by the next load,
            // so a visitor must finish with it here and may alter it freely.
            visit(face->glyph->outline);
            pen += face->glyph->advance.x;
        }
        return pen;
    }

    GreyPicture Rasterise(const std::u32string& parts, int left, int bottom, int width, int height) {
        // Starts out all zero, since FreeType draws into the bitmap without clearing it. The
        // positive pitch puts the top row first, as GreyPicture expects.
        GreyPicture coverage{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
        const FT_Bitmap target{.rows = static_cast<unsigned>(height),
                               .width = static_cast<unsigned>(width),
                               .pitch = width,
                               .buffer = coverage.pixels.data(),
                               .num_grays = 256,
                               .pixel_mode = FT_PIXEL_MODE_GRAY};
        ForEachOutline(parts, [&](FT_Outline& outline) {
            // Moves the lower left corner of the box to the origin. A left of -6 pixels shifts the
            // outline right by 384 units.
            FT_Outline_Translate(&outline, std::lround(-left * UnitsPerPixel), std::lround(-bottom * UnitsPerPixel));
            FT_Outline_Get_Bitmap(library.get(), &outline, &target);
        });
        return coverage;
    }

    const TypefaceRecipe& recipe;
    // FreeType and stb_truetype both read from this buffer for as long as they are used, so it
    // must not be resized after loading. Being declared before `library` and `face`, it is
    // destroyed after them, and the face goes before its library.
    std::vector<std::uint8_t> bytes;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> face{nullptr, FT_Done_Face};
    stbtt_fontinfo tables{};
};

void FillAtlas(Engine::Typeface& typeface, const std::vector<DrawnGlyph>& drawn) {
    std::vector<PackedCell> cells;
    for (const DrawnGlyph& each : drawn) cells.push_back({each.field.width, each.field.height});
    // Fills in the position of each cell and leaves their order alone, which the loop below relies
    // on to match cells with glyphs by index.
    const SheetSize sheet = PackShelves(cells, 1);
    typeface.atlasWidth = sheet.width;
    typeface.atlasHeight = sheet.height;
    // New bytes are 0, the value of a point far outside any shape, so gaps between cells stay
    // empty.
    typeface.atlas.resize(static_cast<std::size_t>(sheet.width) * sheet.height);

    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const PackedCell& cell = cells[i];
        for (int row = 0; row < cell.height; ++row) {
            std::copy_n(drawn[i].field.pixels.begin() + row * cell.width, cell.width,
                        typeface.atlas.begin() + (cell.y + row) * sheet.width + cell.x);
        }
        Engine::Glyph& glyph = typeface.glyphs.emplace_back(drawn[i].glyph);
        glyph.x = static_cast<std::uint16_t>(cell.x);
        glyph.y = static_cast<std::uint16_t>(cell.y);
        glyph.width = static_cast<std::uint16_t>(cell.width);
        glyph.height = static_cast<std::uint16_t>(cell.height);
    }
}

void AddKerning(Engine::Typeface& typeface, const OutlineFont& font) {
    for (const Engine::Glyph& first : typeface.glyphs) {
        // Stopping here is right only while the glyphs are in ascending order of code, which they
        // take from the character set. The limit keeps the number of pairs small in fonts with
        // thousands of characters.
        if (first.code > LastKernedCharacter) break;
        for (const Engine::Glyph& second : typeface.glyphs) {
            if (second.code > LastKernedCharacter) break;
            const float offset = font.Kerning(first.code, second.code);
            if (offset != 0) typeface.kerning.push_back({first.code, second.code, offset});
        }
    }
}

}  // namespace

Engine::Typeface BuildTypeface(const TypefaceRecipe& recipe, const std::set<char32_t>& characters) {
    OutlineFont font(recipe);
    std::vector<DrawnGlyph> drawn;
    for (const char32_t code : characters) {
        if (Engine::IsInvisibleCharacter(code)) continue;
        // A character that the font cannot draw is left out of the typeface without an error.
        if (std::optional<DrawnGlyph> glyph = font.Draw(code)) drawn.push_back(std::move(*glyph));
    }

    Engine::Typeface typeface{.language = recipe.language,
                              .pixelsPerEm = static_cast<float>(recipe.pixelsPerEm),
                              .spread = recipe.spread,
                              .lineHeight = recipe.lineHeight,
                              .boldGrowth = recipe.boldGrowth};
    FillAtlas(typeface, drawn);
    AddKerning(typeface, font);
    return typeface;
}

}  // namespace Bake
