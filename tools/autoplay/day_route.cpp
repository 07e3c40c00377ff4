#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/base/time.h"
#include "game/gaze/reticle_pointer.h"
#include "game/playing/player/player_controller.h"
#include "tools/autoplay/routes.h"
#include "tools/autoplay/sights.h"
#include "tools/autoplay/title_walk.h"

namespace Autoplay {

using namespace Engine;
using namespace Corvalen;
using Kind = Sight::Kind;

namespace {

/// Seconds with nothing to do, after which the game has stalled. The credits are the longest honest wait.
constexpr float Patience = 240;
constexpr float ReactionTime = 0.15f;
/// Of one action whose conditions keep changing, such as a talk that counts itself.
constexpr std::size_t MostRepeats = 4;
constexpr int MostLooksInAField = 120;

/// Sees everything in a field once, and leaves it last.
class Visitor {
public:
    explicit Visitor(Driver& driver) : driver(driver) {}

    void Visit() {
        for (double lastAction = Time::UnscaledNow(); IsInPlay(); driver.Wait(ReactionTime)) {
            if (!driver.Fields().empty() && std::exchange(field, driver.Fields().back()) != driver.Fields().back()) {
                looks = 0;
                lastAction = Time::UnscaledNow();
            }
            if (driver.betweenLooks) driver.betweenLooks();
            if (!IsWaitingForLook())
                AvoidStaring();
            else if (LookAtNextSight())
                lastAction = Time::UnscaledNow();
            if (Time::UnscaledNow() - lastAction > Patience) throw Failure("nothing more happens");
        }
    }

private:
    struct Memory {
        std::set<std::string> circumstances;
        int count = 0;
    };

    bool IsNew(const Sight& sight) {
        const auto& seen = memory[sight.id].circumstances;
        return seen.size() < MostRepeats && !seen.contains(sight.circumstances);
    }

    bool HasNew(const std::vector<Sight>& sights, Kind kind) {
        return std::ranges::any_of(sights, [&](const Sight& sight) { return sight.kind == kind && IsNew(sight); });
    }

    /// Lower is sooner.
    std::pair<int, int> Urgency(const Sight& sight, bool isOtherModeWorthIt, bool isWayOutInOtherMode) {
        enum { Now, ChangeMode, Leave, ChangeModeToLeave, Again, Never };
        const int count = memory[sight.id].count;
        switch (sight.kind) {
            case Kind::Awaited: return {Now, count};
            case Kind::Ordinary: return {IsNew(sight) ? Now : Again, count};
            case Kind::WayOut: return {IsNew(sight) ? Leave : Again, count};
            case Kind::Phone:
            case Kind::PutPhoneAway:
                return {isOtherModeWorthIt ? ChangeMode : isWayOutInOtherMode ? ChangeModeToLeave : Never, count};
        }
        return {Never, count};
    }

    std::optional<Sight> ChooseSight() {
        const std::vector<Sight> sights = FindSights(IsCameraUp());
        if (sights.empty()) return std::nullopt;
        // The camera hides some things of the normal mode, so it is always put away before moving on.
        const std::vector<Sight> others = FindSights(!IsCameraUp());
        const bool isWayOutHere = HasNew(sights, Kind::WayOut);
        const bool isWorthIt = HasNew(others, Kind::Ordinary) || (IsCameraUp() && !isWayOutHere);
        return std::ranges::min(
            sights, {}, [&](const Sight& sight) { return Urgency(sight, isWorthIt, HasNew(others, Kind::WayOut)); });
    }

    bool LookAtNextSight() {
        std::optional<Sight> sight = ChooseSight();
        const bool isAboutToLeave =
            !sight || sight->kind == Kind::WayOut || (sight->kind == Kind::Ordinary && !IsNew(*sight));
        if (isAboutToLeave && std::exchange(looksAtLastGlanceAhead, {field, looks}) != std::pair(field, looks)) {
            // The player's body, and the phone in its hand, are hidden while the head is turned far. The glance lasts
            // no longer than the body takes to show, so that it does not rest long enough on what lies ahead to decide
            // it.
            driver.TurnHead(0, 0);
            driver.TryWaitUntil([] { return !Player::PlayerController::Instance()->IsPlayerTransparent(); }, 0.5f);
            return false;
        }
        if (!sight) return false;
        if (++looks > MostLooksInAField) throw Failure("found no way out of the field");

        if (!Decide(driver, *sight)) {
            const auto isSame = [&](const Sight& other) { return other.id == sight->id; };
            if (IsInPlay() && IsWaitingForLook() && std::ranges::any_of(FindSights(IsCameraUp()), isSame))
                throw Failure("nothing came of " + sight->id);
            return false;
        }
        driver.Shot(sight->target->Name());
        ++memory[sight->id].count;
        memory[sight->id].circumstances.insert(sight->circumstances);
        return true;
    }

    /// Gaze can be live while a sequence plays on; a look left resting would then cut in on it.
    void AvoidStaring() {
        const auto player = Player::PlayerController::Instance();
        const auto gazed = player ? player->GetReticlePointer()->GetGazedTargetObject() : nullptr;
        const auto target = gazed ? gazed->GetComponent<ModelController::GazedAtBaseAction>() : nullptr;
        if (!target || target->NowState() != ModelController::GazedAtBaseAction::State::Wait) return;
        const auto& info = *target->GetGazedAtInfo();
        if (info.CurrentGazedTime() < info.GazeDecisionTime() / 3) return;
        const Vector3 angles = player->MainCameraRoot()->LocalEulerAngles();
        driver.TurnHead(angles.y + 15, angles.x);
    }

    Driver& driver;
    std::map<std::string, Memory> memory;
    int field = 0;
    int looks = 0;
    std::pair<int, int> looksAtLastGlanceAhead{};
};

}  // namespace

void PlayDay(Driver& driver) {
    ReachMenu(driver);
    EnterPlay(driver);
    Visitor(driver).Visit();
    if (driver.Fields().back() != static_cast<int>(GameDefine::SceneType::EndingCredit))
        throw Failure("the visit ended before the credits");
    ReachMenu(driver);
    driver.Shot("menu");
}

}  // namespace Autoplay
