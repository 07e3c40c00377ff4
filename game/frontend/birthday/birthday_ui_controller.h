#pragma once

#include "engine/assets/asset.h"
#include "game/frontend/birthday/birthday_event_window.h"

namespace Engine {
class Sprite;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Corvalen {

/// Gives the image on its object the picture that goes with a greeting.
class BirthdaySpriteSelector : public Engine::Component {
public:
    using BirthdayType = BirthdayEventWindow::BirthdayType;

    class BirthdaySpriteObject {
    public:
        void Describe(Engine::Fields& fields);

        BirthdayType Type() const { return type; }
        const Engine::AssetRef<Engine::Sprite>& BirthdaySprite() const { return birthdaySprite; }
        const Engine::AssetRef<Engine::Sprite>& BirthdaySpriteVR() const { return birthdaySpriteVR; }

    private:
        BirthdayType type = BirthdayType::None;
        Engine::AssetRef<Engine::Sprite> birthdaySprite;
        Engine::AssetRef<Engine::Sprite> birthdaySpriteVR;  ///< For the headset view.
    };

    void Describe(Engine::Fields& fields) override;

    /// The first entry of that type counts.
    void SetSprite(BirthdayType type);

private:
    std::vector<BirthdaySpriteObject> birthdaySpriteObjectList;
};

/// Fills the greeting with the words, portraits and pictures of the day.
class BirthdayUIController : public Engine::Component {
public:
    using BirthdayType = BirthdayEventWindow::BirthdayType;

    static constexpr char MirethIconPath[] = "pm_chr010101_l";
    static constexpr char PalumaIconPath[] = "pm_chr010201_l";
    static constexpr char DhessaIconPath[] = "pm_chr010301_l";
    static constexpr char TamsaIconPath[] = "pm_chr010401_l";
    static constexpr char HanviIconPath[] = "pm_chr010501_l";

    void Describe(Engine::Fields& fields) override;

    void Initialize(BirthdayType type);
    /// Two portraits move apart from where they are authored.
    void LoadIcon(BirthdayType type);

private:
    Engine::AssetRef<Engine::SpriteAtlas> iconSpriteAtlas;
    Engine::Ref<Engine::Image> iconOne;
    Engine::Ref<Engine::Image> iconTwo;
    Engine::Ref<Engine::Text> birthdayText;
    Engine::Ref<Engine::Text> buttonText;
    std::vector<Engine::Ref<Engine::GameObject>> vrHideObjectList;
    std::vector<Engine::Ref<BirthdaySpriteSelector>> birthdaySpriteObjectList;
    float iconSpacing = 500;
    float frFrButtonTextFontSize = 32;
    float frFrTextPosY = 50;
};

/// Fits the confetti on its object to the headset view.
class BirthdayParticleScaleController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    float vrScaleRate = 1;
    float vrNoiseFrequency = 1;
};

}  // namespace Corvalen
