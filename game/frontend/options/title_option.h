#pragma once

#include "game/frontend/title_window_base.h"

namespace Corvalen {

class OptionController;
class TitleMenu;

/// The title window that hosts the option pages. It has no buttons of its own but the top page's return button.
class TitleOption : public TitleWindowBase {
public:
    void Describe(Engine::Fields& fields) override;

    void PushReturnButton();
    void SetInputPriority(StickInputPriority inputPriority) { SetStickInputPriority(inputPriority); }

private:
    void Awake() override;
    void Start() override;
    void OnChangeCurrentButton(ButtonRef prevButton, ButtonRef nextButton) override;
    Engine::Routine StartOnEnableCoroutine() override;
    Engine::Routine StartChangeNextWindowCoroutine() override;

    Engine::Ref<OptionController> optionController;
    Engine::Ref<TitleMenu> menuWindow;
};

}  // namespace Corvalen
