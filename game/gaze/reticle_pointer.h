#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "game/devices/pointer/xr_base_pointer.h"
#include "game/gaze/targets/gazed_at_info.h"

namespace Engine {
class Animator;
class Canvas;
class Image;
class Sprite;
class SpriteAtlas;
}  // namespace Engine

namespace Corvalen {

/// The mark at the centre of the view: the gazed target's icon inside a ring that fills with the dwell. It is also the
/// pointer that casts the gaze ray, so gaze reaches nothing while it is unavailable.
class ReticlePointer : public EngineLibrary::XR::XRBasePointer {
public:
    using GazedAtInfo = ModelController::GazedAtInfo;

    void Describe(Engine::Fields& fields) override;

    /// Takes a target, or with null lets go. A record that is no target of the given mode changes nothing.
    void SetReticle(const std::shared_ptr<GazedAtInfo>& info, bool isCameraMode);
    Engine::Ref<Engine::GameObject> GetGazedTargetObject() const;
    /// Forgets the progress that the target last left would get back.
    void ResetPreGazedInfo();

    /// With `isSkip` the animation starts but is given only two frames.
    Engine::Routine PlayDecisionAnimation(bool isSkip);
    void ResetDefaultAnimation();
    bool IsPlayingReticleCloseAnimation() const { return isPlayingReticleCloseAnimation; }

    // Gaze is taken while either switch is on: the first is the game's, the second the pause menu's.
    void SetRecieveGaze(bool enable) { recieveGaze = enable; }
    bool IsRecieveGaze() const { return recieveGaze; }
    void SetSystemRecieveGaze(bool enable) { systemRecieveGaze = enable; }
    bool IsSystemRecieveGaze() const { return systemRecieveGaze; }

    /// Plays or ends the focus marker's animation.
    void SetEnableCameraFocus(bool enable);
    /// Shows or hides the focus marker.
    void SetCameraFocusActive(bool enable);

    Engine::AssetRef<Engine::Sprite> GetIcon(GazedAtInfo::ReticleIconType type) const;
    void SetEnableReticleTransparent(bool isTransparent);
    /// Moves the reticle in front of the surface under the gaze, keeping its apparent size.
    void CalcZPos(float extrudeDistance);

    bool IsAvailable() const override;
    float MaxPointerDistance() const override { return maxReticleDistance; }
    void OnPointerEnter(const Engine::RaycastResult&, bool) override {}
    void OnPointerHover(const Engine::RaycastResult&, bool) override {}
    void OnPointerExit(const Engine::Ref<Engine::GameObject>&) override {}
    void OnPointerClickDown() override {}
    void OnPointerClickUp() override {}
    void GetPointerRadius(float& enterRadius, float& exitRadius) const override { enterRadius = exitRadius = 0; }

protected:
    void Start() override;
    void Update() override;

private:
    void Take(const std::shared_ptr<GazedAtInfo>& info);
    void LetGo();
    float CarriedOverTime(const GazedAtInfo& info) const;

    float maxReticleDistance = 50;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Image> reticle;
    Engine::Ref<Engine::Image> circle;
    Engine::AssetRef<Engine::SpriteAtlas> reticleIconAtlas;
    float minZ = 0.54f;  ///< Has no effect.
    float maxZ = 2;
    float preGazedEnableTime = 1;  ///< How long a target that was left keeps some of its progress.
    float preGazedMinTime = 0.5f;
    bool isZDistanceConsider = true;
    bool isViewAlwaysReticlePointer = false;

    bool isPlayingReticleCloseAnimation = false;
    std::shared_ptr<GazedAtInfo> targetInfo;
    std::shared_ptr<GazedAtInfo> preTargetInfo;
    std::string preTargetInfoName;
    float preGazedEnableRemainigTime = 0;
    bool recieveGaze = false;
    bool systemRecieveGaze = false;
    bool isCameraMode = false;
    Engine::Ref<Engine::Canvas> myCanvas;
};

}  // namespace Corvalen
