#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace Engine {
class AudioSource;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Corvalen::EngineLibrary::LipSync {

/// Moves a character's mouth shapes with the loudness of whatever its sound source plays. Disabling it shuts the mouth.
/// Weights are on the mesh's scale of 0 to 100.
class LipSyncComponent : public Engine::Component {
public:
    enum class eMouthType { SMALL = 0, MEDIUM = 1, LARGE = 2, MAX = 3 };

    struct Mouth {
        int Index = 0;  ///< Of the blend shape.
        float NowValue = 0;
        float NextValue = 0;
        float TriggerValue = 0;  ///< The loudness (mean square of the samples) at which the shape is fully open.
        float SpeedRate = 0;
        std::string shapeName;  ///< Lets content name the shape; it sets `Index` on waking.

        void Describe(Engine::Fields& fields);
    };
    using Mouths = std::array<Mouth, static_cast<std::size_t>(eMouthType::MAX)>;

    /// While an expression is on, one other shape speaks in the place of the usual ones.
    struct SyncBlendShapeParameter {
        int watchBlendShapeIndex = 0;
        float watchBlendShapeValue = 100;
        int lipSyncBlendShapeIndex = 0;
        std::string watchShapeName;  ///< These two set the indices, like `Mouth::shapeName`.
        std::string lipSyncShapeName;

        int WatchBlendShapeIndex() const { return watchBlendShapeIndex; }
        float WatchBlendShapeValue() const { return watchBlendShapeValue; }
        int LipSyncBlendShapeIndex() const { return lipSyncBlendShapeIndex; }
        void Describe(Engine::Fields& fields);
    };

    const Engine::Ref<Engine::AudioSource>& GetAudioSource() const { return audioSource; }
    void SetAudioSource(const Engine::Ref<Engine::AudioSource>& source) { audioSource = source; }
    const Engine::Ref<Engine::SkinnedMeshRenderer>& MyRenderer() const { return myRenderer; }
    void SetMyRenderer(const Engine::Ref<Engine::SkinnedMeshRenderer>& renderer) { myRenderer = renderer; }
    bool IsUseSingleBlendShape() const { return isUseSingleBlendShape; }
    void SetIsUseSingleBlendShape(bool isSingle) { isUseSingleBlendShape = isSingle; }
    std::vector<SyncBlendShapeParameter>& SyncBlendShapeList() { return syncBlendShapeList; }
    float VolumeBoost() const { return volumeBoost; }
    void SetVolumeBoost(float boost) { volumeBoost = boost; }
    float UpdateDelay() const { return updateDelay; }
    void SetUpdateDelay(float seconds) { updateDelay = seconds; }
    float BlendOpenSpeed() const { return blendOpenSpeed; }
    void SetBlendOpenSpeed(float speed) { blendOpenSpeed = speed; }
    float BlendCloseSpeed() const { return blendCloseSpeed; }
    void SetBlendCloseSpeed(float speed) { blendCloseSpeed = speed; }
    float MaxBlendRate() const { return maxBlendRate; }
    void SetMaxBlendRate(float weight) { maxBlendRate = weight; }
    const Engine::Curve& OpenCurve() const { return openCurve; }
    void SetOpenCurve(Engine::Curve curve) { openCurve = std::move(curve); }
    const Engine::Curve& CloseCurve() const { return closeCurve; }
    void SetCloseCurve(Engine::Curve curve) { closeCurve = std::move(curve); }
    bool IsUseCurveWhenMaxClose() const { return isUseCurveWhenMaxClose; }
    void SetIsUseCurveWhenMaxClose(bool isUsed) { isUseCurveWhenMaxClose = isUsed; }
    bool IsDebugOutputVolume() const { return isDebugOutputVolume; }
    void SetIsDebugOutputVolume(bool isOn) { isDebugOutputVolume = isOn; }
    void SetMouthData(const Mouths& data) { mouth = data; }
    int GetMouthIndex(eMouthType type) const { return MouthOf(type).Index; }
    void SetMouthIndex(eMouthType type, int index) { MouthOf(type).Index = index; }
    float GetMouthTrigger(eMouthType type) const { return MouthOf(type).TriggerValue; }
    void SetMouthTrigger(eMouthType type, float loudness) { MouthOf(type).TriggerValue = loudness; }

    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnApplicationQuit() override { appQuit = true; }

    Mouth& MouthOf(eMouthType type) { return mouth.at(static_cast<std::size_t>(type)); }
    const Mouth& MouthOf(eMouthType type) const { return mouth.at(static_cast<std::size_t>(type)); }
    bool HasMesh() const;
    void FindShape(const std::string& name, int& index) const;
    void UpdateSilence();
    void SampleLoudness();
    void CalcNextBlendValue(float loudness);
    void SetMouthNextValue(eMouthType type, float next);
    void MoveMouth(Mouth& shape, int blendShapeIndex);
    void CloseMouth();

    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::SkinnedMeshRenderer> myRenderer;
    bool isUseSingleBlendShape = false;
    std::vector<SyncBlendShapeParameter> syncBlendShapeList;
    bool appQuit = false;
    Mouths mouth;
    float delayTimer = 0;
    float volumeBoost = 1;
    float updateDelay = 0.08f;  ///< Scaled seconds between samples.
    float blendOpenSpeed = 10;  ///< Weight per frame, like the closing speed.
    float blendCloseSpeed = 10;
    float maxBlendRate = 100;
    Engine::Curve openCurve = Engine::Curve::Linear(0, 1, 1, 1);
    Engine::Curve closeCurve = Engine::Curve::Linear(0, 1, 1, 1);
    bool isUseCurveWhenMaxClose = false;
    std::array<float, 256> waveData{};
    bool isDebugOutputVolume = false;
    bool isForceReset = false;  ///< A sound has played since the whole face was last reset.
};

}  // namespace Corvalen::EngineLibrary::LipSync
