#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/text/typeface.h"

namespace Bake {

/// How one typeface is cut from an outline font. Lengths are in ems.
struct TypefaceRecipe {
    std::string file;    ///< An OpenType font or collection.
    std::string family;  ///< The face to take from it.
    std::string language;
    int pixelsPerEm = 48;
    float spread = 0.16f;
    float growth = 0;  ///< Thickens the strokes on each side and rounds their corners.
    float boldGrowth = 0.02f;
    float tracking = 0;  ///< Added to every advance.
    float lineHeight = 1.3f;
    /// Characters drawn as a row of others, where the font's own form is missing or suits another script.
    std::map<char32_t, std::u32string> spellings;
};

/// Characters that the outline font lacks are left out of the result.
Engine::Typeface BuildTypeface(const TypefaceRecipe& recipe, const std::set<char32_t>& characters);

}  // namespace Bake
