/*
 * Looks texts up by id in an index over the loaded text asset. `Initialize` builds the index,
 * `Find` searches it, and the public getters go through `Find`. The index copies nothing: its keys
 * and pointers refer into `textData`, which must stay loaded and unchanged while they are in use.
 */
#include "game/core/text/text_manager.h"

#include <stdexcept>

#include "engine/scene/application.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/project_define.h"
#include "game/core/resource_manager.h"

using namespace Corvalen;

namespace Common {

TextManager& TextManager::Instance() {
    return Engine::RunWide<TextManager>();
}

void TextManager::Initialize() {
    // Must come before `textData` is replaced, since the keys are views into the strings of the
    // old asset.
    textDataDictionary.clear();
    textData =
        ResourceManager::Instance()->LoadResource<Data::ScriptableTextData>(BaseProjectDefine::ScriptableTextDataPath);
    if (!textData) {
        return Engine::Application::Fail(std::string("cannot load the texts \"") +
                                         BaseProjectDefine::ScriptableTextDataPath + "\"");
    }
    textDataDictionary.reserve(textData->textDataList.size());
    // `emplace` keeps the first entry when an id occurs twice.
    for (const Entry& entry : textData->textDataList) textDataDictionary.emplace(entry.textID, &entry);
}

const TextManager::Entry* TextManager::Find(std::string_view textID) const {
    // "The text data has not been loaded."
    if (!textData) throw std::logic_error("テキストデータが読み込まれていません");
    const auto found = textDataDictionary.find(textID);
    // An empty id never matches, even if an entry has one.
    return textID.empty() || found == textDataDictionary.end() ? nullptr : found->second;
}

std::string TextManager::GetText(std::string_view textID) const {
    return GetText(textID, ParameterManager::Instance().GetLanguage());
}

std::string TextManager::GetText(std::string_view textID, LanguageType languageType) const {
    // An entry whose translation is empty gives that empty text; the id is returned just for an
    // unknown id or language.
    if (const Entry* entry = Find(textID)) {
        switch (languageType) {
            case LanguageType::JaJp: return entry->jajp;
            case LanguageType::EnUs: return entry->enus;
            case LanguageType::ZhHans: return entry->zhHans;
            case LanguageType::ZhHant: return entry->zhHant;
            case LanguageType::KoKr: return entry->koKr;
            case LanguageType::FrFr: return entry->frFr;
            case LanguageType::None: break;
        }
    }
    return std::string(textID);
}

std::string TextManager::GetTalkerID(std::string_view textID) const {
    const Entry* entry = Find(textID);
    return entry ? entry->talkerTextID : "";
}

std::string TextManager::GetTalker(std::string_view textID) const {
    // Without a speaker the id is empty, `Find` gives nothing, and `GetText` returns that empty id
    // as the name.
    return GetText(GetTalkerID(textID));
}

}  // namespace Common
