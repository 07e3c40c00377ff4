#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Corvalen::Data {

/// Every text of the game, in the six languages.
class ScriptableTextData : public Engine::Asset {
public:
    struct TextData {
        void Describe(Engine::Fields& fields);

        std::string textID;
        std::string talkerTextID;  ///< The id of the speaker's name; empty when nobody speaks.
        std::string jajp, enus, zhHans, zhHant, koKr, frFr;
    };

    void Describe(Engine::Fields& fields) override;

    std::vector<TextData> textDataList;
};

}  // namespace Corvalen::Data
