#pragma once

#include "engine/assets/template.h"
#include "game/frontend/title_window_base.h"

namespace Engine {
class ScrollRect;
}

namespace Corvalen {

/// The scrolling credits. While hidden the window stays active, parked out of sight, so that it is laid out only once.
class TitleCredit : public TitleWindowBase {
public:
    static constexpr Engine::Vector3 evacuationPosition{0, 150000, 0};
    static constexpr Engine::Vector3 evacuationScale{0.01f, 0.01f, 0.01f};

    void Describe(Engine::Fields& fields) override;

    void Show() override;
    void Hide() override;

    void PushReturnButton();
    void PushPolicyButton();

    void ScrollUp() { SetScrollPosition(scrollRate); }
    void ScrollDown() { SetScrollPosition(-scrollRate); }
    void ScrollLeft() { SetScrollPosition(pageScrollRate); }
    void ScrollRight() { SetScrollPosition(-pageScrollRate); }
    /// Glides up by a share of the whole way. Steps taken during a glide add up.
    void SetScrollPosition(float step);
    /// Lets the cursor leave the scroll handle downwards only at the end of the list.
    void SetDownButton();

    static int Gcd(int valueA, int valueB);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    Engine::Routine StartOnEnableCoroutine() override;
    Engine::Routine StartChangeNextWindowCoroutine() override;

    Engine::Ref<TitleWindowBase> titleMenu;
    Engine::AssetRef<Engine::Template> contentsPrefab;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    ButtonRef scrollHandle;
    ButtonRef downButton;
    float pcVerScrollViewHeight = 500;       ///< Has no effect.
    float iPadVerScrollViewPositionY = 400;  ///< Has no effect.
    float iPadVerScrollViewHeight = 900;     ///< Has no effect.
    float scrollRate = 0.005f;
    float pageScrollRate = 0.1f;
    Engine::Ref<Engine::Button> mobilePrivacyPolicyButton;
    // The glide; 1 is the top.
    float scrollCurrentPosition = 1;
    float scrollDestPosition = 1;
    float currentScrollTime = 0;
    float scrollTime = 0.2f;  ///< Unscaled seconds.
    bool isScroll = false;
};

}  // namespace Corvalen
