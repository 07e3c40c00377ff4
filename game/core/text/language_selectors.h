#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/parameters/option_types.h"

namespace Corvalen {

/// Gives its image or sprite renderer the picture for the current language L: "Textures/dirPath/L/keyName_L", or the
/// sprite "keyName_L" of the atlas "Textures/dirPath/spriteAtlasName_L".
class UILanguageImageSelector : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    std::string dirPath;
    bool isSpriteAtlas = false;
    std::string spriteAtlasName;
    std::string keyName;
};

/// Hides its object in every language that is not listed.
class UIActiveOnlyLanguage : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    std::vector<OptionTypes::LanguageType> activeLanguageList;
};

/// Loads the current language's atlas ahead of the pictures that use it.
class CookingSpriteAtlasLoader : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    std::string dirPath;
    std::string spriteAtlasName;
};

}  // namespace Corvalen
