#pragma once

#include "game/frontend/title_window_base.h"

namespace Corvalen {

class BirthdayUIController;
class TitleTop;

/// Greets a character around her birthday, once in a run. On any other day it destroys itself when it is made.
class BirthdayEventWindow : public TitleWindowBase {
public:
    /// `TamsaAndDhessa` greets one after the other.
    enum class BirthdayType { None = 0, PalumaAndHanvi = 1, Mireth = 2, Tamsa = 3, Dhessa = 4, TamsaAndDhessa = 5 };

    static constexpr char OpenAnimName[] = "BirthdayEvent_Open";
    static constexpr char WaitAnimName[] = "BirthdayEvent_Wait";
    static constexpr char CloseAnimName[] = "BirthdayEvent_Close";
    static constexpr char TitleBGMKey[] = "bgm_0_0001";

    void Describe(Engine::Fields& fields) override;

    /// Today's greeting, if the run still owes it. A day without one settles that for the run.
    static BirthdayType GetBirthdayType();
    BirthdayType CurrentType() const { return currentType; }
    /// Has no effect.
    bool IsPlayedEvent() const { return isPlayedEvent; }
    void SetIsPlayedEvent(bool value) { isPlayedEvent = value; }

    void PushBirthdayButton();
    /// For the opening animation's events.
    void PlayPartyPopperSE();
    void PlayDhessaBirthdayEvent() { StartCoroutine(PlayDhessaBirthdayEventCoroutine()); }

private:
    void Awake() override;
    void OnEnable() override;
    Engine::Routine StartOnEnableCoroutine() override;
    Engine::Routine StartChangeNextWindowCoroutine() override;
    Engine::Routine CloseAnimCoroutine();
    Engine::Routine PlayDhessaBirthdayEventCoroutine();
    void AwaitPush();

    BirthdayType currentType = BirthdayType::None;
    Engine::Ref<TitleTop> titleTop;
    Engine::Ref<Engine::Animator> birthdayEventAnimator;
    Engine::Ref<BirthdayUIController> uiController;
    Engine::Ref<Engine::Canvas> popperCanvas;
    float vrPopperPosZ = -400;
    bool isPlayedEvent = false;
    bool isClosing = false;
};

}  // namespace Corvalen
