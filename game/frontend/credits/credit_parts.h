#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "engine/ui/scrolling/scrollbar.h"

namespace Engine {
class FontAsset;
class Text;
}  // namespace Engine

namespace Corvalen {

/// A line of the credits with the position on the left and the name on the right.
class CreditDoubleText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetText(std::string_view name, std::string_view positionName);
    const Engine::Ref<Engine::Text>& LeftText() const { return leftText; }
    const Engine::Ref<Engine::Text>& RightText() const { return rightText; }

private:
    Engine::Ref<Engine::Text> leftText;
    Engine::Ref<Engine::Text> rightText;
};

/// Gives the text on its object the music-rights notice, which is the Japanese one in every language.
class CreditMusicPermitText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    Engine::AssetRef<Engine::FontAsset> seuraMFont;    ///< With Japanese, English and French.
    Engine::AssetRef<Engine::FontAsset> notoSansFont;  ///< With Chinese and Korean.
};

/// Gives a line of the credits its height in the headset view.
class CreditLineUnitController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    float vrHeight = 4;
};

/// Keys and sticks reach the credits through the window, not through the bar.
class CreditScrollbar : public Engine::Scrollbar {
public:
    void OnMove(Engine::AxisEventData&) override {}
};

}  // namespace Corvalen
