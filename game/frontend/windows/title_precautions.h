#pragma once

#include "game/frontend/title_window_base.h"

namespace Corvalen {

class TitleTop;

/// A few pages of notices, turned by time or by a press.
class TitlePrecautions : public TitleWindowBase {
public:
    void Describe(Engine::Fields& fields) override;

    /// After the last page the window reports its end.
    void SetNextText();

private:
    void Update() override;
    Engine::Routine StartOnEnableCoroutine() override;
    Engine::Routine StartChangeNextWindowCoroutine() override;
    Engine::Routine ClosePopupCoroutine();
    void Rewind();

    Engine::Ref<TitleTop> nextWindow;
    Engine::Ref<TitleWindowBase> birthdayWindow;            ///< Has no effect.
    std::vector<Engine::Ref<Engine::GameObject>> textList;  ///< The pages; only the first is authored active.
    int textMax = 0;
    int currentTextNo = 0;
    float nextTextTime = 0;  ///< Seconds that a page stays.
    float currentTime = 0;
    Engine::Ref<GenericPopUp> popup;
};

}  // namespace Corvalen
