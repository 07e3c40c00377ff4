/*
 * Writes the shared text table out as one YAML list, sorted by id because the table is a map. The
 * YAML is built while planning, and the step only stores it.
 */
#include "tools/bake/text/text_data.h"

#include <fmt/format.h>

#include "tools/bake/frame/plan.h"
#include "tools/bake/text/text_table.h"
#include "tools/bake/text/yaml_text.h"

namespace Bake {
namespace {

/// The asset's field for each of `Languages`.
constexpr std::array<std::string_view, Languages.size()> LanguageFields = {"jajp",   "enus", "zhHans",
                                                                           "zhHant", "koKr", "frFr"};

}  // namespace

void PlanTextData(Plan& plan) {
    const auto& entries = plan.Shared<TextTable>().Entries();
    // An empty table needs an explicit `[]`, since a key with nothing below it would be null in
    // YAML and not a list.
    std::string yaml =
        entries.empty() ? "type: ScriptableTextData\ntextDataList: []\n" : "type: ScriptableTextData\ntextDataList:\n";
    for (const auto& [id, entry] : entries) {
        yaml += fmt::format("- textID: {}\n", Quoted(id));
        if (!entry.talker.empty()) yaml += fmt::format("  talkerTextID: {}\n", Quoted(entry.talker));
        for (size_t language = 0; language < Languages.size(); ++language) {
            yaml += fmt::format("  {}: {}\n", LanguageFields[language], Quoted(entry.texts[language]));
        }
    }
    // The step names no input files, so the settings carry the full content that it depends on.
    plan.Add({.name = "Data/TextData", .settings = yaml, .work = [yaml](Workspace& workspace) {
                  workspace.Write("Data/TextData.yaml", yaml);
              }});
}

}  // namespace Bake
