/*
 * Gathers the game's fixed names and numbers as compile-time constants, apart from the privacy
 * address, version and permit number, which the source file takes from build settings.
 * ProjectDefine inherits the shared set, so code can reach both through that one name.
 */
#pragma once

#include <string>

#include "engine/base/color.h"

namespace Corvalen {

/// Paths, system sounds, colours and layers that every edition shares.
struct BaseProjectDefine {
    // These are plain indices, not bits: used as flags, 9 would overlap 8. Combining layers needs
    // a shift first, such as 1 << 9 = 512 for Player.
    struct LayerNameDictionaly {
        static constexpr int Default = 0;
        static constexpr int UI = 5;
        static constexpr int Character = 8;
        static constexpr int Player = 9;
        static constexpr int PlayerHead = 10;
        static constexpr int Phone = 11;
        static constexpr int MixedShadowObject = 12;
        static constexpr int Lake = 13;
        static constexpr int GroundAndChair = 14;
        static constexpr int WorldFrontUI = 16;
    };

    /// Stands for white in every fade; pure white dazzles in a viewer.
    static constexpr Engine::Color WhiteColor{0.8f, 0.8f, 0.8f, 1};
    // Slightly darker than WhiteColor: 0.75 a channel against 0.8, also fully opaque.
    static constexpr Engine::Color FlashWhiteColor{0.75f, 0.75f, 0.75f, 1};

    // The directory constants end with a slash, so a name can be appended directly.
    static constexpr char ResourcesFullDir[] = "Assets/Corvalen/Resources/";
    static constexpr char LightMapDir[] = "LightMaps/";
    static constexpr char TexturesDir[] = "Textures/";
    static constexpr char SceneFieldPrefabDir[] = "Prefabs/SceneField/";
    static constexpr char PlayerPrefabDir[] = "Prefabs/Models/Player/";
    static constexpr char SkyboxMaterialDir[] = "Materials/Skybox/";
    static constexpr char PhotoImageDir[] = "Textures/PhoneMessage/Photo/";
    static constexpr char CommonTextDataExecelPath[] = "Assets/Corvalen/NonResources/Data/Raw/TextData_Common.xlsx";
    static constexpr char ScriptableTextDataPath[] = "Data/TextData";
    /// The tag of gaze targets that work while the pause menu is open.
    static constexpr char PauseEventTagName[] = "PauseEvent";

    // The clip name replaces {0}: GazeDecisionSEPath gives "Sound/SE/se_sys_0001". The SE
    // constants below hold that bare name, so they are not complete paths.
    static constexpr char LoadSEDir[] = "Sound/SE/{0}";
    static constexpr char GazeDecisionSEPath[] = "se_sys_0001";
    static constexpr char GazeIconViewSEPath[] = "se_sys_0002";
    static constexpr char PhoneMessagePostSEPath[] = "se_sys_0003";
    static constexpr char CameraShutterSEPath[] = "se_sys_0004";
    static constexpr char UIDecisionSEPath[] = "se_sys_0006";
    static constexpr char UICancelSEPath[] = "se_sys_0007";
    static constexpr char UICursorSEPath[] = "se_sys_0008";
    static constexpr char UIPopupSEPath[] = "se_sys_0009";
    static constexpr char PartyPopperSEPath[] = "se_sys_0010";
    static constexpr char ClapSEPath[] = "se_sys_0011";
    static constexpr char LoadAmbientDir[] = "Sound/Ambient/{0}";

    /// The build setting QESTA_PRIVACY_POLICY_URL.
    static const char PrivacyPolicyURL[];

    /// The application's version, such as "1.2.1".
    static std::string GetVersion();
};

/// The constants of this edition.
struct ProjectDefine : BaseProjectDefine {
    // The save subsystem looks for exactly this name, so after a rename an existing save is no
    // longer found and loading reports NoFileError.
    static constexpr char SaveFileName[] = "tq7_save.dat";
    static constexpr char OpningPhoneMessageDataPath[] = "Data/PhoneMessage/PhoneMessage_OP";
    static constexpr char PartPathName[] = "_Wendholm/";

    // A literal of its own: GetVersion returns the build setting QESTA_VERSION instead, and
    // changing one leaves the other as it was.
    static constexpr char DisplayBuildVersion[] = "1.2.1";
    static constexpr char IOSBuildNumber[] = "1.2.0.0";
    static constexpr int AndroidBundleVersionCode = 3;
    static constexpr char SwitchReleaseVersion[] = "1";
    static constexpr int QuestBundleVersionCode = 5;
    static constexpr char ProductName[] = "Qesta";
    static constexpr char ApplicationIdentifier[] = "org.example.ardentis.qesta";
    static constexpr char AndroidDefaultAppName[] = "Qesta";
    static constexpr char QuestDefaultAppName[] = "Qesta";
    static constexpr char SteamAppName[] = "Qesta";

    /// The music-rights permit shown in the credits: the build setting QESTA_PERMIT_NUMBER.
    static std::string GetMusicPermitID();
};

}  // namespace Corvalen
