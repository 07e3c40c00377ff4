/*
 * Aims the object at the player's position taken at the object's own height, so it turns without
 * tilting.
 */
#include "game/gaze/props/billboard.h"

#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

void Billboard::Update() {
    const auto player = Visit::ThePlayer();
    if (!player) return;
    const Vector3 place = player->GetTransform()->Position();
    GetTransform()->LookAt({place.x, GetTransform()->Position().y, place.z});
}

}  // namespace Corvalen::ModelController
