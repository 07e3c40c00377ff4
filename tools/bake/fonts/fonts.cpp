/*
 * Turns font descriptions into jobs, one for each language a description names. PlanFont lays the
 * language's overrides on the defaults, reads a TypefaceRecipe from the result and collects the
 * characters that the game's texts need. The job then builds the typeface and writes it next to
 * the materials, which are the same for every language of that font. Bad settings fail while
 * planning, at the node that holds them, before any glyph is drawn.
 */
#include "tools/bake/fonts/fonts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/base/node.h"
#include "tools/bake/fonts/typeface_builder.h"
#include "tools/bake/frame/files.h"
#include "tools/bake/frame/plan.h"
#include "tools/bake/text/text_table.h"
#include "tools/bake/text/yaml_text.h"

namespace Bake {
namespace {

using Engine::Node;

std::u32string Characters(std::string_view text) {
    std::u32string codes;
    Engine::DecodeUtf8(text, codes);
    return codes;
}

// The position in Languages is also the index into the texts of a table entry, so both must keep
// the same order. `where` is the node blamed for an unknown code.
std::size_t LanguageIndex(std::string_view code, const Node& where) {
    const auto found = std::ranges::find(Languages, code);
    if (found == Languages.end()) where.Fail(fmt::format("unknown language '{}'", code));
    return static_cast<std::size_t>(found - Languages.begin());
}

TypefaceRecipe ReadRecipe(const Node& settings) {
    settings.AllowKeys({"file", "family", "language", "pixelsPerEm", "growth", "boldGrowth", "tracking", "lineHeight",
                        "spellings", "characters", "alsoLanguages", "alsoTexts"});
    // These three are read outright, while the keys below are looked up with Find and leave the
    // recipe's own default in place when absent.
    TypefaceRecipe recipe{.file = settings["file"].AsString(),
                          .family = settings["family"].AsString(),
                          .language = settings["language"].AsString()};
    if (const Node* size = settings.Find("pixelsPerEm")) {
        recipe.pixelsPerEm = size->AsInt();
        if (recipe.pixelsPerEm < 8 || recipe.pixelsPerEm > 256) size->Fail("pixelsPerEm must be from 8 to 256");
    }
    if (const Node* growth = settings.Find("growth")) recipe.growth = growth->AsFloat();
    if (const Node* growth = settings.Find("boldGrowth")) recipe.boldGrowth = growth->AsFloat();
    if (const Node* tracking = settings.Find("tracking")) recipe.tracking = tracking->AsFloat();
    if (const Node* lineHeight = settings.Find("lineHeight")) recipe.lineHeight = lineHeight->AsFloat();
    if (const Node* spellings = settings.Find("spellings")) {
        for (const auto& [character, parts] : spellings->Entries()) {
            const std::u32string code = Characters(character);
            // Counted in code points, not bytes, so an accented letter stored as one code point
            // passes although it takes two bytes in UTF-8.
            if (code.size() != 1) parts.Fail("a spelling is for one character");
            recipe.spellings[code.front()] = Characters(parts.AsString());
        }
    }
    return recipe;
}

std::set<char32_t> NeededCharacters(const Node& settings, std::size_t language, const TextTable& table) {
    std::set<char32_t> needed{Engine::Typeface::Replacement};
    // The range from space to U+00FF goes in whatever the texts say. Codes that cannot be seen are
    // dropped later, in BuildTypeface.
    for (char32_t code = U' '; code <= U'\u00FF'; ++code) needed.insert(code);
    const auto add = [&](std::string_view text) {
        for (const char32_t code : Characters(text)) needed.insert(code);
    };

    // A set, so naming the font's own language again under alsoLanguages adds nothing.
    std::set<std::size_t> languages{language};
    if (const Node* others = settings.Find("alsoLanguages")) {
        for (const Node& other : others->Items()) languages.insert(LanguageIndex(other.AsString(), other));
    }
    for (const auto& [id, entry] : table.Entries()) {
        for (const std::size_t each : languages) add(entry.texts[each]);
    }
    if (const Node* texts = settings.Find("alsoTexts")) {
        for (const auto& [code, ids] : texts->Entries()) {
            for (const Node& id : ids.Items()) {
                const auto entry = table.Entries().find(id.AsString());
                // Takes single texts from another language, for instance its name in a language
                // menu, without pulling in all of its characters. An id that the table lacks is
                // passed over.
                if (entry != table.Entries().end()) add(entry->second.texts[LanguageIndex(code, ids)]);
            }
        }
    }
    if (const Node* characters = settings.Find("characters")) add(characters->AsString());
    return needed;
}

void PlanFont(Plan& plan, const std::string& path) {
    const Node source = Node::Parse(ReadFile(plan.Content(path)), path);
    source.AllowKeys({"defaults", "languages", "materials"});

    std::map<std::string, std::string> materials;
    for (auto [name, material] : source["materials"].Entries()) {
        // The type is filled in here, so the authored material need not state it.
        material.Set("type", Node::Scalar("Material"));
        materials[name] = FlowYaml(material) + "\n";
    }

    for (const auto& [code, overrides] : source["languages"].Entries()) {
        Node settings = source["defaults"];
        // An override replaces the whole value of its key: a language with its own "spellings"
        // must repeat those of the defaults that it wants to keep. ReadRecipe then checks the
        // merged keys.
        for (const auto& [key, value] : overrides.Entries()) settings.Set(key, value);
        const TypefaceRecipe recipe = ReadRecipe(settings);
        const std::set<char32_t> characters =
            NeededCharacters(settings, LanguageIndex(code, overrides), plan.Shared<TextTable>());
        // For `Title.font.yaml` and the code `xx` this is `Title_xx`, which yields `Title_xx.font`
        // and one `Title_xx_<material>.yaml` for each material.
        const std::string name = WithExtension(path, "_" + code);
        // Only the file format and the set of characters count, so most changes to the texts leave the font as it is.
        plan.Add({.name = name,
                  .inputs = {path},
                  .settings = Engine::Typeface{}.Encode() +
                              Engine::EncodeUtf8(std::u32string(characters.begin(), characters.end())),
                  .work = [name, recipe, characters, materials](Workspace& workspace) {
                      // The job holds its own copies of the recipe, characters and materials,
                      // because it can run after the loop that made them has moved on.
                      workspace.Write(name + ".font", BuildTypeface(recipe, characters).Encode());
                      for (const auto& [kind, yaml] : materials) {
                          workspace.Write(fmt::format("{}_{}.yaml", name, kind), yaml);
                      }
                  }});
    }
}

}  // namespace

void PlanFonts(Plan& plan) {
    for (const std::string& path : plan.Sources(".font.yaml")) PlanFont(plan, path);
}

}  // namespace Bake
