/*
 * Maps each body type to its template and traits through one table, builds the chosen body from it
 * and answers questions about its traits. The queries look up the stored type on every call, so
 * SetCurrentPlayerModelType alone changes their answers without building a body.
 */
#include "game/playing/player/player_controller.h"

#include <algorithm>
#include <array>

#include "engine/base/run_wide.h"
#include "game/core/project_define.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen::Player {

using namespace Engine;

namespace {

struct BodyType {
    PlayerModelType type;
    std::string_view templateName;
    bool hasStandingEyes;
    bool isStandingBody;
    bool fadesByHeadTurn;
    bool hasPhoneMesh;
};

constexpr std::string_view NormalBody = "Mireth_Normal";
constexpr std::string_view BlanketBody = "Mireth_SitBlanketVariant";

// The last row doubles as the fallback: BodyOf returns it for a value with no row, such as 7, so
// it has to stay last. The initializers follow the field order of BodyType.
constexpr std::array<BodyType, 8> BodyTypes{{
    {PlayerModelType::Stand, NormalBody, true, true, true, true},
    {PlayerModelType::Sit, NormalBody, false, false, true, false},
    {PlayerModelType::StandBlanket, NormalBody, true, true, true, true},
    {PlayerModelType::SitBlanket, BlanketBody, false, false, true, false},
    {PlayerModelType::SitBlanketEvent, BlanketBody, false, false, true, false},
    {PlayerModelType::StandEvent, NormalBody, true, false, false, false},
    {PlayerModelType::StandEventFree, NormalBody, true, true, true, false},
    {PlayerModelType::None, "", true, false, false, false},
}};

const BodyType& BodyOf(PlayerModelType type) {
    const auto body = std::ranges::find(BodyTypes, type, &BodyType::type);
    return body != BodyTypes.end() ? *body : BodyTypes.back();
}

struct KnownPlayer {
    Ref<PlayerController> instance;
};

}  // namespace

Ref<PlayerController> PlayerController::Instance() {
    Ref<PlayerController>& instance = RunWide<KnownPlayer>().instance;
    if (!instance) {
        // The scene's own reference is preferred; the search serves when there is no playing scene
        // controller.
        const auto scene = PlayingSceneController::Instance();
        instance = scene ? scene->GetPlayerController() : FindObjectOfType<PlayerController>();
    }
    return instance;
}

void PlayerController::SetPlayerModel(PlayerModelType modelType) {
    const BodyType& body = BodyOf(modelType);
    // Stored before ReplacePlayerModel so that the trait queries already describe the new body
    // while it is being built.
    currentPlayerModelType = modelType;
    SetCameraRootPosition(body.hasStandingEyes, {});
    const std::string name(body.templateName);
    ReplacePlayerModel(name.empty() ? name : BaseProjectDefine::PlayerPrefabDir + name, modelType);
    // Read last, after the eye height has been set for this body.
    initialCameraPosition = EyeCameraTransform()->Position();
}

bool PlayerController::CanActivePhoneModel() const {
    return BodyOf(currentPlayerModelType).hasPhoneMesh;
}

bool PlayerController::CanRotateFadePlayerModel() const {
    return BodyOf(currentPlayerModelType).fadesByHeadTurn;
}

bool PlayerController::IsStandPlayerModel() const {
    return BodyOf(currentPlayerModelType).isStandingBody;
}

}  // namespace Corvalen::Player
