/*
 * Plays the game at random for a long stretch and then shows that it can still be steered. Each
 * round of Roam either fidgets with arbitrary input, acts sensibly in play, or browses the title,
 * then waits and lets CheckProgress judge whether looking still has any effect. All choices draw
 * on one generator seeded from the settings, so adding or reordering a draw changes everything
 * that follows for a given seed. Afterwards Wander walks to the menu, into play and back in a
 * fixed order.
 */
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/xr/viewer.h"
#include "game/core/pause_manager.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/menus/language_change_pop_up.h"
#include "game/playing/player/player_controller.h"
#include "tools/autoplay/routes.h"
#include "tools/autoplay/sights.h"
#include "tools/autoplay/title_walk.h"

namespace Autoplay {

using namespace Engine;
using namespace Corvalen;

namespace {

// Compared with the unscaled clock itself, so time that passed before Roam began counts too.
constexpr float Duration = 900;
/// Seconds of unpaused play in which nothing can be looked at and the field stays, after which the game has stalled.
constexpr float Patience = 300;

class Wanderer {
public:
    // The temper is drawn from `random`, which therefore has to stay declared ahead of those
    // fields: members are initialised in the order of their declaration.
    explicit Wanderer(Driver& driver)
        : driver(driver),
          random(driver.GetSettings().seed),
          restlessness(random.Range(0.1f, 0.7f)),
          haste(random.Value()),
          homesickness(random.Value() < 0.5f ? 0.3f : 0.02f) {}

    void Roam() {
        const float steadyFrame = driver.Host().frameTime;
        while (Time::UnscaledNow() < Duration) {
            // About one round in seven runs with long frames of 0.05 to 0.5 seconds; the others go
            // back to the steady frame time saved above.
            driver.Host().frameTime = Chance(0.15f) ? random.Range(0.05f, 0.5f) : steadyFrame;
            if (Chance(restlessness))
                Fidget();
            else if (IsInPlay())
                PlayOn();
            else
                BrowseTitle();
            driver.Wait(Chance(0.5f) ? 0 : random.Range(0.0f, 1.5f));
            CheckProgress();
        }
        driver.Host().frameTime = steadyFrame;
    }

private:
    bool Chance(float probability) { return random.Value() < probability; }
    Vector2 Anywhere() { return Screen::Size() * Vector2{random.Value(), random.Value()}; }
    static bool IsPaused() { return EngineLibrary::PauseManager::Instance()->IsPause(); }

    template <class T>
    const T& OneOf(const std::vector<T>& items) {
        // The list must not be empty, so callers check that first. The upper bound has to be
        // exclusive for the index to stay in range.
        return items[random.Range(0, static_cast<int>(items.size()))];
    }

    /// Keeps off the one button that would end the run, and mostly off the one that ends the visit.
    bool MayTouch(Vector2 position) {
        const Ref<Button> button = Driver::ButtonAt(position);
        const auto popUp = FindObjectOfType<GenericPopUp>();
        // For a pop-up other than the language one, every touch is refused until it has finished
        // opening, and its OK button after that too.
        if (popUp && !popUp.As<LanguageChangePopUp>() && (!popUp->IsOpenFinished() || button == popUp->OKButton()))
            return false;
        // Leaving by the camp end button passes with the chance drawn as homesickness, 0.3 or
        // 0.02. Other places, and spots without a button, pass freely.
        return !button || button != Driver::FindButton("PushCampEndButton") || Chance(homesickness);
    }

    void Touch(std::optional<Vector2> position) {
        if (position && MayTouch(*position)) driver.Tap(*position);
    }

    void PressAnyButton() {
        if (const auto buttons = Driver::PressableButtons(); !buttons.empty())
            Touch(Driver::PlaceToPress(OneOf(buttons)));
    }

    void Fidget() {
        switch (random.Range(0, 6)) {
            case 0: return Touch(Anywhere());
            case 1: return PressAnyButton();
            case 2: return driver.PressBack();
            case 3:
                if (const auto overlay = ViewerOverlay::Instance())
                    Touch(Driver::PlaceToPress(overlay->SwitchVRButton()));
                return;
            default: {
                const Vector2 from = Anywhere(), to = Anywhere();
                // A left drag starts with a press at `from`, so that point must pass MayTouch;
                // otherwise the drag uses the right button.
                const MouseButton button = Chance(0.5f) && MayTouch(from) ? MouseButton::Left : MouseButton::Right;
                return driver.Drag(button, from, to, random.Value());
            }
        }
    }

    void BrowseTitle() {
        // A pause is closed at once, whereas the start button gets half of the visits to the menu,
        // which leaves the rest for the other buttons.
        if (IsPaused() || (IsAtMenu() && Chance(0.5f)))
            Touch(Driver::PlaceToPress(Driver::FindButton(IsPaused() ? "PushCloseButton" : "PushStartButton")));
        else if (Driver::PressableButtons().empty())
            Touch(Anywhere());
        else
            PressAnyButton();
    }

    void PlayOn() {
        if (IsPaused()) {
            // In the view mode looking carries out nothing.
            const auto mode = ParameterManager::Instance().GetGameSceneParameter().CurrentGameMode();
            const bool isViewing = mode == Parameter::GameSceneParameter::GameMode::View;
            return Touch(
                Driver::PlaceToPress(Driver::FindButton(isViewing ? "PushModeChangeButton" : "PushCloseButton")));
        }
        if (!Player::PlayerController::Instance()) return;
        // A look need not wait its turn: whatever takes gaze may be tried, in the middle of a sequence too.
        std::vector<Sight> sights = FindSights(IsCameraUp());
        // With a look awaited and sights at hand it goes straight on to choose one. Otherwise four
        // times in five it just turns the head, by up to 60 either way.
        if (sights.empty() || (!IsWaitingForLook() && Chance(0.8f)))
            return driver.TurnHead(random.Range(-60.0f, 60.0f), 0);
        const auto wayOut = std::ranges::find(sights, Sight::Kind::WayOut, &Sight::kind);
        // A way out is preferred with the chance drawn as haste; failing that, any sight may be
        // picked, ways out included. A look that Decide reports as effective restarts the stall
        // clock.
        if (Decide(driver, wayOut != sights.end() && Chance(haste) ? *wayOut : OneOf(sights)))
            lastProgress = Time::Now();
    }

    void CheckProgress() {
        const auto mode = ParameterManager::Instance().GetGameSceneParameter().CurrentGameMode();
        const bool isViewing = mode == Parameter::GameSceneParameter::GameMode::View;
        // Being outside play, viewing, or a changed number of fields counts as progress. The
        // exchange stores the new count while handing back the old one for the comparison, but is
        // skipped when an earlier condition already holds.
        if (!IsInPlay() || isViewing || std::exchange(fieldCount, driver.Fields().size()) != driver.Fields().size())
            lastProgress = Time::Now();
        if (Time::Now() - lastProgress > Patience) throw Failure("no look has had any effect for minutes");
    }

    Driver& driver;
    RandomGenerator random;
    // The seed also decides the wanderer's temper: how often it fidgets, takes a way out, and leaves for the title.
    float restlessness, haste, homesickness;
    double lastProgress = 0;
    std::size_t fieldCount = 0;
};

}  // namespace

void Wander(Driver& driver) {
    Wanderer(driver).Roam();
    // A change of scene that is already under way goes through first.
    driver.Wait(3);
    // ReachMenu is needed first because Roam can stop anywhere, and EnterPlay presses buttons of
    // the menu.
    ReachMenu(driver);
    EnterPlay(driver);
    driver.WaitUntil("something to look at", [] { return IsWaitingForLook() && !FindSights(false).empty(); }, 120);
    ReachMenu(driver);
}

}  // namespace Autoplay
