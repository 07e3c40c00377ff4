/*
 * Collects the texts of plain text files and of screenplays into one table. The constructor picks
 * a reader for each suffix, and both readers end in TextTable::Add, which keeps ids and voice keys
 * unique.
 */
#include "tools/bake/text/text_table.h"

#include <fmt/format.h>

#include "engine/base/node.h"
#include "tools/bake/frame/files.h"
#include "tools/bake/frame/plan.h"
#include "tools/bake/story/screenplay.h"

using Engine::ContentError;
using Engine::Node;

namespace Bake {
namespace {

void ReadTextFile(const Node& file, const std::string&, TextTable& table, Plan& plan) {
    for (const auto& [id, node] : file.Entries()) {
        // Caught per entry, so one bad text does not cost the rest of its file.
        try {
            table.Add(id, node);
        } catch (const ContentError& error) {
            plan.Report(error.what());
        }
    }
}

// Expands the whole file before adding anything, so a screenplay that fails to expand brings no
// texts.
void ReadScreenplay(const Node& file, const std::string& path, TextTable& table, Plan&) {
    Screenplay play = ExpandScreenplay(file, path);
    for (TextEntry& entry : play.texts) table.Add(std::move(entry));
}

/// A kind of source file that holds texts.
struct TextSource {
    std::string_view suffix;
    void (*read)(const Node& file, const std::string& path, TextTable& table, Plan& plan);
};

constexpr TextSource TextSources[] = {
    {".text.yaml", ReadTextFile},
    {ScreenplaySuffix, ReadScreenplay},
};

}  // namespace

TextTable::TextTable(Plan& plan) {
    for (const TextSource& source : TextSources) {
        for (const std::string& path : plan.Sources(source.suffix)) {
            try {
                source.read(Node::Parse(ReadFile(plan.Content(path)), path), path, *this, plan);
            } catch (const ContentError& error) {
                // Reached by files that do not parse and by faults in screenplays; reading goes on
                // with the next file.
                plan.Report(error.what());
            }
        }
    }
}

void TextTable::Add(const std::string& id, const Node& node) {
    node.AllowKeys({"talker", "voice", "say", "cast", "all", "JaJp", "EnUs", "ZhHans", "ZhHant", "KoKr", "FrFr"});
    const auto optional = [&](std::string_view key) { return node.Find(key) ? node[key].AsString() : std::string(); };
    TextEntry entry{id, optional("talker"), optional("voice"), optional("say"), optional("cast"), {}, node.Where()};
    for (size_t language = 0; language < Languages.size(); ++language) {
        // A language's own text wins over `all`: with "all" and "FrFr" given, five languages share
        // the first and French keeps its own.
        const bool isShared = !node.Find(Languages[language]) && node.Find("all");
        entry.texts[language] = node[isShared ? "all" : Languages[language]].AsString();
    }
    Add(std::move(entry));
}

// The id is tested before the voice is claimed, so an entry with a taken id leaves no voice
// behind.
void TextTable::Add(TextEntry entry) {
    if (const auto other = entries.find(entry.id); other != entries.end()) {
        throw ContentError(fmt::format("{}: text {} is also at {}", entry.where, entry.id, other->second.where));
    }
    if (!entry.voice.empty()) {
        const auto [owner, isNew] = voiceOwners.try_emplace(entry.voice, entry.id);
        if (!isNew) {
            throw ContentError(fmt::format("{}: voice {} also speaks {}", entry.where, entry.voice, owner->second));
        }
    }
    // The key needs its own copy, as the call below moves the entry away.
    const std::string id = entry.id;
    entries.emplace(id, std::move(entry));
}

}  // namespace Bake
