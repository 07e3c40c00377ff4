#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "game/core/parameters/option_types.h"
#include "game/core/text/scriptable_text_data.h"

namespace Common {

/// Answers with the text of an id. Every query throws until the text data has been loaded.
class TextManager {
public:
    using LanguageType = Corvalen::OptionTypes::LanguageType;

    static TextManager& Instance();

    /// Without the text data the application fails.
    void Initialize();

    /// The id itself when there is no such text or language.
    std::string GetText(std::string_view textID) const;
    std::string GetText(std::string_view textID, LanguageType languageType) const;
    /// The text id of the speaker's name; empty when there is none.
    std::string GetTalkerID(std::string_view textID) const;
    /// The speaker's name in the current language; empty when there is none.
    std::string GetTalker(std::string_view textID) const;

private:
    using Entry = Corvalen::Data::ScriptableTextData::TextData;

    const Entry* Find(std::string_view textID) const;

    Engine::AssetRef<Corvalen::Data::ScriptableTextData> textData;
    std::unordered_map<std::string_view, const Entry*> textDataDictionary;
};

}  // namespace Common
