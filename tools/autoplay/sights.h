#pragma once

#include "engine/physics/collider.h"
#include "game/gaze/targets/gazed_at_object_action.h"
#include "tools/autoplay/driver.h"

namespace Autoplay {

/// Something that a look would carry out.
struct Sight {
    /// In the order in which a thorough visitor takes them.
    enum class Kind { Awaited = 0, Ordinary = 1, Phone = 2, PutPhoneAway = 3, WayOut = 4 };

    Engine::Ref<Corvalen::ModelController::GazedAtObjectAction> target;
    Engine::Ref<Engine::Collider> collider;
    Kind kind = Kind::Ordinary;
    /// Tells this action of this target from every other of the visit.
    std::string id;
    /// The visit values that the action depends on, as they stand.
    std::string circumstances;
};

/// What can be looked at now, in the normal mode or through the camera.
std::vector<Sight> FindSights(bool throughCamera);

bool IsCameraUp();
/// Whether the game is waiting for the player's look, except that it may want a swipe first.
bool IsWaitingForLook();

/// Rests the gaze on the sight until its decision starts. False when that does not come, or when the game stops
/// waiting for a look before it does.
bool Decide(Driver& driver, const Sight& sight);

}  // namespace Autoplay
