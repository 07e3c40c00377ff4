/*
 * Sets the balloon's direction and text when it is enabled and not again until the next time, so
 * it does not follow a player who walks around it.
 */
#include "game/gaze/characters/mini_talk.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "game/core/text/text_manager.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

void MiniTalk::Describe(Fields& fields) {
    fields("talkText", talkText);
    fields("textID", textID);
}

void MiniTalk::OnEnable() {
    if (const auto player = Visit::ThePlayer()) {
        // Text is read from behind its object.
        const Vector3 away = GetTransform()->Position() - player->MainCameraRoot()->Position();
        // Dropping the height difference keeps the balloon upright when the camera is above or
        // below it.
        GetTransform()->SetRotation(LookRotation({away.x, 0, away.z}));
    }
    talkText->SetText(Common::TextManager::Instance().GetText(textID));
}

}  // namespace Corvalen::ModelController
