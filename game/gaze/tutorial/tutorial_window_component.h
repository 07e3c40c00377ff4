#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Corvalen::ModelController {

/// A tip in the player's view. It closes when its time is up or the player decides something.
class TutorialWindowComponent : public Engine::Component {
public:
    enum class IconType { None = 0, Gaze = 1, Camera = 2, Move = 3 };

    static constexpr char StartAnimName[] = "Tutorial_Popup";
    static constexpr char EndAnimName[] = "Tutorial_Close";
    static constexpr float MarginRate = 0.275f;  ///< Has no effect.

    void Describe(Engine::Fields& fields) override;

    /// Whether the window is destroyed once it has closed.
    bool IsDestroy() const { return isDestroy; }
    void SetIsDestroy(bool value) { isDestroy = value; }

    /// A `viewTime` of 0 keeps the authored one.
    void SetContents(IconType iconType, std::string message, float viewTime);
    void ViewTutorialWindow(bool enable);
    void PlayStartAnimation();
    Engine::Routine PlayEndAnimationCoroutine();

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> rootTransform;  ///< Has no effect.
    float displayTime = 20;                        ///< Scaled seconds.
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Animator> animator;
    Engine::AssetRef<Engine::Sprite> gazeIcon;
    Engine::AssetRef<Engine::Sprite> cameraIcon;
    Engine::AssetRef<Engine::Sprite> moveIcon;

    bool isDestroy = true;
    bool isEnable = false;
    float remainingTime = 0;
};

}  // namespace Corvalen::ModelController
