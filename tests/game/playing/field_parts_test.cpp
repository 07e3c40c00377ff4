/*
 * Checks the components that fit a field to its device, screen and time of day. Most tests spawn a
 * small object tree from YAML, step once so that its components act, and read the result back from
 * the engine's settings, transforms and renderers. Others enter a whole visit, because the camera
 * and player are involved. Values of the host, such as the loader name, are set before the restart
 * or entry that reads them.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "game/playing/field/environment_light_settings.h"
#include "game/playing/field/field_lighting.h"
#include "tests/support/playing_test.h"

using namespace Engine;
using namespace Corvalen;
using Field::SkyboxType;

namespace {

class FieldParts : public PlayingTest {
protected:
    /// A material "Name" whose shader calls itself `shaderName`.
    static void AddMaterial(const std::string& name, const std::string& shaderName, const std::string& properties) {
        Assets::AddFile(
            name + "Shader.glsl",
            "#pragma name " + shaderName +
                "\nuniform float _ScrollSpeed;\n#ifdef VERTEX\nvoid main() {}\n#else\nvoid main() {}\n#endif\n");
        Assets::AddFile(name + ".yaml",
                        "{type: Material, shader: " + name + "Shader, properties: {" + properties + "}}");
    }
};

TEST_F(FieldParts, FogThatIsSwitchedOffKeepsItsValuesAndAnUnlistedSkyChangesNothing) {
    const auto settings = Spawn(R"(
components:
  EnvironmentLightSettings:
    environmentLightList:
      - {skyboxType: Noon, skyColor: [0, 0, 1, 1], fogEnd: 80}
      - {skyboxType: Night, skyColor: [0, 1, 0, 1], isFog: false, fogEnd: 5})")
                              ->GetComponent<EnvironmentLightSettings>();
    settings->SetEnvironmentLight(SkyboxType::Noon);
    // Evening is not in the list, so the blue ambient colour and the fog of noon must both remain.
    settings->SetEnvironmentLight(SkyboxType::Evening);
    EXPECT_TRUE(RenderSettings::GetFog().isOn);
    EXPECT_EQ(RenderSettings::GetAmbient().skyColor, (Color{0, 0, 1, 1}));

    settings->SetEnvironmentLight(SkyboxType::Night);
    EXPECT_FALSE(RenderSettings::GetFog().isOn);
    // Night lists a fog end of 5 but switches fog off, so the 80 from noon is left as it was.
    EXPECT_EQ(RenderSettings::GetFog().endDistance, 80);
}

TEST_F(FieldParts, ShadowSettingsLastAsLongAsTheirObject) {
    // A value that neither entry below contains, so that getting it back proves it was remembered.
    QualitySettings::Current().shadowDistance = 11;
    const auto object = Spawn(R"(
components:
  ShadowQualityController:
    shadowSettingsList: [{qualityName: Android-Low, shadowDistance: 2}, {qualityName: Android-High, shadowDistance: 4}])");
    // The tests run at the Android-High level, so its 4 applies and the 2 of Android-Low is passed
    // over.
    EXPECT_EQ(QualitySettings::Current().shadowDistance, 4);
    Destroy(object);
    Step();
    EXPECT_EQ(QualitySettings::Current().shadowDistance, 11);
}

TEST_F(FieldParts, AWaveSoundsAtEachCrossingOfTheMiddle) {
    AddMaterial("Sand", "Corvalen/Map_TextureBlend", "");
    // One cycle in 4 s.
    AddMaterial("Surf", "Corvalen/Map_Transparent_Beach", "_ScrollSpeed: 31.416");
    // The surf is the second material of the beach, hence index 1 when its value is read below.
    const auto lake = Spawn(R"(
components: {MapController: , WaveConroller: }
children:
  - {name: Beach, components: {MeshRenderer: {mesh: Builtin/Quad, materials: [Sand, Surf]}}})");
    // Counts the sources that are playing and compares only the start of the clip's name, as the
    // sound may be one of several variants.
    const auto sounding = [] {
        return std::ranges::count_if(FindObjectsOfType<AudioSource>(), [](const auto& source) {
            return source->IsPlaying() && source->Clip()->Name().starts_with("amb_1_0002_02_0");
        });
    };

    StepSeconds(1.05f);
    // About a quarter of the 4 s cycle has passed: sin(2π × 1.05 / 4) is roughly 0.997, within
    // 0.01 of the peak.
    EXPECT_NEAR(Find<Renderer>("Beach")->GetMaterial(1)->GetFloat("_TimeValue"), 1, 0.01f);
    EXPECT_EQ(sounding(), 1);
    // At 2.25 s the wave has crossed the middle at the start and again at 2 s. The first sound is
    // still playing, which makes two.
    StepSeconds(1.2f);
    EXPECT_EQ(sounding(), 2);

    Destroy(lake);
    // Leaves time for the sounds already started to run out. After that, none of the four variants
    // may stay loaded.
    StepSeconds(12);
    for (const char* clip : {"amb_1_0002_02_01", "amb_1_0002_02_02", "amb_1_0002_02_03", "amb_1_0002_02_04"})
        EXPECT_FALSE(Assets::IsLoaded(clip)) << clip;
}

TEST_F(FieldParts, ObjectsTakeTheValuesOfTheirDevice) {
    for (const bool isCardboard : {true, false}) {
        SCOPED_TRACE(isCardboard);
        // Set before Restart, so that the new start already sees this loader.
        host.xrLoaderName = isCardboard ? "Cardboard Loader" : "Oculus Loader";
        Restart();
        AddMaterial("Sand", "Corvalen/Map_TextureBlend", "");
        Spawn(R"(
children:
  - {name: Prop, position: [1, 0, 0], components: {VRObjectScaler: {cardboardPositionOffset: [0, 1, 0]}}}
  - {name: Sign, scale: 2, components: {VRScreenScaler: {cardboardScale: 2, oculusScale: 3}}}
  - {name: Hint, components: {VRObjectOffset: {cardboardPositionOffset: 1, oculusPositionOffset: 1, isVRModeOnly: true}}}
  - {name: Lamp, components: {Light: , VRLightingController: {cardboardCookieSize: 4, oculusCookieSize: 6}}}
  - name: Ground
    components:
      MeshRenderer: {mesh: Builtin/Quad, material: Sand}
      GroundConroller: {targetRendererList: [{targetRenderer: ., cardboardTextureScale2: 7, oculusTextureScale2: 9}]}
      LightmapAttachment: {lightmapParameters: [{renderer: ., lightmapIndex: 2}, {lightmapIndex: 5}]}
  - name: Selfie
    components:
      Camera: {targetTexture: {type: RenderTexture}}
      SelfyCameraRenderTextureScaler:
        targetCamera: .
        renderTextureAspectList: [{qualityName: Android-Low, width: 64, height: 36}])");
        Step();
        // No scale is given for Prop, so 1.5 and 1.2 are the scaler's own defaults for the two
        // devices.
        EXPECT_EQ(Find<Transform>("Prop")->LocalScale(), Vector3(isCardboard ? 1.5f : 1.2f));
        // The offset is added to the authored position: (1, 0, 0) becomes (1, 1, 0) on Cardboard.
        // The other device has no offset and stays put.
        EXPECT_EQ(Find<Transform>("Prop")->LocalPosition(), Vector3(1, isCardboard ? 1 : 0, 0));
        // The device's factor multiplies the authored scale of 2, giving 2 × 2 = 4 or 2 × 3 = 6.
        EXPECT_EQ(Find<Transform>("Sign")->LocalScale(), Vector3(isCardboard ? 4 : 6));
        // Both devices list an offset of 1, but it is meant for VR mode only and the test does not
        // switch that on.
        EXPECT_EQ(Find<Transform>("Hint")->LocalPosition(), Vector3());
        EXPECT_EQ(Find<Light>("Lamp")->CookieSize(), isCardboard ? 4 : 6);
        EXPECT_EQ(Find<Renderer>("Ground")->GetMaterial()->GetFloat("_TextureScale02"), isCardboard ? 7 : 9);
        // The second entry names no renderer, so its index of 5 must be passed over without
        // disturbing the first.
        EXPECT_EQ(Find<Renderer>("Ground")->LightmapIndex(), 2);
        // Only Android-Low is listed and it is not the level in use, so the size comes from the
        // default and not from the 64 by 36 entry.
        EXPECT_EQ(Find<Camera>("Selfie")->TargetTexture()->Size(), Vector2(1280, 720));
    }
}

TEST_F(FieldParts, ATallScreenWidensTheViewExceptForCooking) {
    // A 4:3 screen, set before the visit so that the camera is fitted to it from the first field
    // on.
    host.screenSize = {1024, 768};
    Enter();
    EXPECT_EQ(Camera::Main()->FieldOfView(), 60);
    AddField(400);
    ChangeField(400);
    EXPECT_EQ(Camera::Main()->FieldOfView(), 50);
    // Going back shows that the narrower view of field 400 belongs to that field and is not kept.
    ChangeField(210);
    EXPECT_EQ(Camera::Main()->FieldOfView(), 60);
}

TEST_F(FieldParts, OnlyAHeadsetThatTracksPositionScalesTheWorldAndKeepsTheFootprints) {
    const struct {
        const char* loader;
        PlayMode mode;
        bool isTracked;
    } cases[] = {{"Cardboard Loader", PlayMode::VR, false},
                 {"Oculus Loader", PlayMode::NotVR, false},
                 {"Oculus Loader", PlayMode::VR, true}};
    for (const auto& c : cases) {
        // The distance from the start of the array is the row's index, which tells the two rows
        // with the same loader apart.
        SCOPED_TRACE(&c - cases);
        host.xrLoaderName = c.loader;
        Restart();
        Options().SetPlayMode(c.mode);
        Enter();
        // The scale of 3 separates an object that its scaler left alone, still at 3, from one that
        // it set to 1.
        Spawn(R"(
components: {StandFootStepController: {modelRoot: Soles}}
children:
  - {name: Soles}
  - {name: Lens, scale: 3, components: {VRCameraScaler: }}
  - {name: Land, scale: 3, components: {VRFieldScaler: }})");
        Step();
        EXPECT_EQ(Find("Soles")->ActiveSelf(), c.isTracked);
        for (const char* name : {"Lens", "Land"})
            EXPECT_EQ(Find<Transform>(name)->LocalScale(), Vector3(c.isTracked ? 1 : 3)) << name;
    }
}

TEST_F(FieldParts, RecordedLightmapPlacesComeBackAtTheStart) {
    const auto map = Spawn(R"(
components: {LightmapAttachment: }
children: [{name: Baked, components: {MeshRenderer: }}, {name: Loose, components: {MeshRenderer: }}])");
    const auto baked = Find<Renderer>("Baked");
    const Vector4 place(0.5f, 0.5f, 0.25f, 0);
    baked->SetLightmapIndex(3);
    baked->SetLightmapScaleOffset(place);
    // Records the light map places as they are now. Baked has one and is stored; Loose has none
    // yet.
    map->GetComponent<Field::LightmapAttachment>()->Setup();

    // Spoils the values after the recording, so the 3 and the old offset can only come back from
    // the record.
    baked->SetLightmapIndex(-1);
    baked->SetLightmapScaleOffset({});
    Find<Renderer>("Loose")->SetLightmapIndex(1);
    Step();
    EXPECT_EQ(baked->LightmapIndex(), 3);
    EXPECT_EQ(baked->LightmapScaleOffset(), place);
    // Loose received its index after the recording, so nothing may overwrite it at the start.
    EXPECT_EQ(Find<Renderer>("Loose")->LightmapIndex(), 1);
}

TEST_F(FieldParts, AFieldMovesAndTurnsTheEyes) {
    Enter(R"(
components:
  VRPlayerCameraOffset: {cardboardCameraOffset: [0, 0.1, 0], oculusCameraOffset: 9, rotationAngles: [0, 90, 0]})");
    // The usual eye position (0, 1.5, -0.05) plus the Cardboard offset of 0.1 in height. The 9 for
    // the other device would be plain to see if it were taken by mistake.
    EXPECT_THAT(ThePlayer()->InitialCameraPosition(), IsNear(Vector3(0, 1.6f, -0.05f), 1e-4f));
    EXPECT_THAT(ThePlayer()->MainCameraRoot()->Forward(), IsNear(RightAxis, 1e-4f));
    AddField(220);
    ChangeField(220);
    // Field 220 has no such component, so the turn of 90 degrees must end with the field that
    // asked for it.
    EXPECT_THAT(ThePlayer()->MainCameraRoot()->Forward(), IsNear(ForwardAxis, 1e-4f));
}

}  // namespace
