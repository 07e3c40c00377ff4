#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Node;
}

namespace Bake {

class Plan;

/// The language codes, as they are written in the sources and in asset names.
inline constexpr std::array<std::string_view, 6> Languages = {"JaJp", "EnUs", "ZhHans", "ZhHant", "KoKr", "FrFr"};

struct TextEntry {
    std::string id;
    std::string talker;  ///< The text id of the speaker's name, or empty.
    std::string voice;   ///< The audio key under which the line is spoken, or empty.
    std::string say;     ///< What is spoken, where that is not the English text as it is spelt.
    std::string cast;    ///< Whose voice speaks it, where that is not the talker's.
    std::array<std::string, Languages.size()> texts;  ///< In the order of `Languages`.
    std::string where;                                ///< "file:line", for messages.

    const std::string& English() const { return texts[1]; }
};

/// Every text of the game. Get it with `plan.Shared<TextTable>()`.
class TextTable {
public:
    /// Reads all sources of texts. A faulty entry or file is reported to the plan and left out.
    explicit TextTable(Plan& plan);

    /// By id.
    const std::map<std::string, TextEntry>& Entries() const { return entries; }

    /// Adds the entry that the map `node` describes. Throws if it is incomplete, or its id or voice key is taken.
    void Add(const std::string& id, const Engine::Node& node);
    void Add(TextEntry entry);

private:
    std::map<std::string, TextEntry> entries;
    std::map<std::string, std::string> voiceOwners;  ///< Text id by voice key.
};

}  // namespace Bake
