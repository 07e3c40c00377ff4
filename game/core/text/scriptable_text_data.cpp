/*
 * Names the fields of a text entry and of the list that holds them for the engine's `Fields`, with
 * one field for each language.
 */
#include "game/core/text/scriptable_text_data.h"

#include "engine/assets/fields.h"

namespace Corvalen::Data {

void ScriptableTextData::TextData::Describe(Engine::Fields& fields) {
    fields("textID", textID);
    fields("talkerTextID", talkerTextID);
    fields("jajp", jajp);
    fields("enus", enus);
    fields("zhHans", zhHans);
    fields("zhHant", zhHant);
    fields("koKr", koKr);
    fields("frFr", frFr);
}

void ScriptableTextData::Describe(Engine::Fields& fields) {
    fields("textDataList", textDataList);
}

}  // namespace Corvalen::Data
