/*
 * Makes the layers and the core's component and asset classes known to the engine's type registry.
 * `RegisterCoreTypes` is the entry point: it adds the layers, then the classes in groups, and
 * hands the same registry on for the audio types.
 */
#include "game/core/types.h"

#include "engine/assets/type_registry.h"
#include "game/core/audio/types.h"
#include "game/core/capture_texture_manager.h"
#include "game/core/debug/debug_objects.h"
#include "game/core/debug/debug_views.h"
#include "game/core/fade/ui_fade_screen.h"
#include "game/core/fade/ui_out_of_area.h"
#include "game/core/project_define.h"
#include "game/core/system_manager.h"
#include "game/core/text/font_asset_selector.h"
#include "game/core/text/language_selectors.h"
#include "game/core/text/scriptable_text_data.h"
#include "game/core/text/ui_text_id.h"

namespace Corvalen {
namespace {

// Ties each layer constant to its name as a string. The two are written separately, so a renamed
// constant does not change the string.
void AddLayers(Engine::TypeRegistry& types) {
    using Layer = BaseProjectDefine::LayerNameDictionaly;
    types.AddLayer(Layer::UI, "UI");
    types.AddLayer(Layer::Character, "Character");
    types.AddLayer(Layer::Player, "Player");
    types.AddLayer(Layer::PlayerHead, "PlayerHead");
    types.AddLayer(Layer::Phone, "Phone");
    types.AddLayer(Layer::MixedShadowObject, "MixedShadowObject");
    types.AddLayer(Layer::Lake, "Lake");
    types.AddLayer(Layer::GroundAndChair, "GroundAndChair");
    types.AddLayer(Layer::WorldFrontUI, "WorldFrontUI");
}

}  // namespace

void RegisterCoreTypes(Engine::TypeRegistry& types) {
    using namespace Common;
    AddLayers(types);
    types.Add<System::SystemManager, UIFadeScreen, UIOutOfArea, EngineLibrary::CaptureTextureComponent>();
    // The font selector and changer are listed, but not `FontAssetComponent`, which is their
    // shared base.
    types.Add<Data::ScriptableTextData, UITextID, FontAssetSelector, FontAssetChanger, UILanguageImageSelector,
              UIActiveOnlyLanguage, CookingSpriteAtlasLoader>();
    types.Add<DebugParameterView, DebugPerformanceView, DebugOnlyObject, DebugResetStoneController,
              ForceDisableObject>();
    // Audio keeps its own list, and calling it here spares the caller a second call.
    RegisterCoreAudioTypes(types);
}

}  // namespace Corvalen
