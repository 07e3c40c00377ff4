#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

// Components that fit an object to the device, once. "Oculus" values serve every device but Cardboard.

namespace Corvalen::Field {

/// On a field's root: moves and turns the eyes in that field.
class VRPlayerCameraOffset : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Vector3 GetCameraOffset() const;
    Engine::Vector3 RotationAngles() const { return rotationAngles; }

private:
    Engine::Vector3 cardboardCameraOffset{};
    Engine::Vector3 oculusCameraOffset{};
    Engine::Vector3 rotationAngles{};
};

/// Keeps the footprints that mark the standing spot only on headsets that track position.
class StandFootStepController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    Engine::Ref<Engine::Transform> modelRoot;
};

}  // namespace Corvalen::Field

namespace Corvalen::ModelController {

class VRCameraScaler : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    float CameraScale = 1;
};

class VRFieldScaler : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    float FieldScale = 1;
};

class VRObjectOffset : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    Engine::Vector3 cardboardPositionOffset{};
    Engine::Vector3 oculusPositionOffset{};
    bool isVRModeOnly = false;
};

/// Gives its object the platform's object scale, with or without the headset view.
class VRObjectScaler : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    static float GetScale();
    void SetScale();

private:
    void Awake() override;

    Engine::Vector3 cardboardPositionOffset{};
    Engine::Vector3 oculusPositionOffset{};
};

/// Multiplies its object's scale.
class VRScreenScaler : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    float cardboardScale = 1;
    float oculusScale = 1;
    float switchScale = 1.1f;
    bool isVRModeOnly = false;
};

/// Sizes a camera's target texture for the quality level.
class SelfyCameraRenderTextureScaler : public Engine::Component {
public:
    struct RenderTextureAspect {
        std::string qualityName;
        int width = 0;
        int height = 0;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    Engine::Ref<Engine::Camera> targetCamera;
    int defaultWidth = 1280;
    int defaultHeight = 720;
    std::vector<RenderTextureAspect> renderTextureAspectList;
};

}  // namespace Corvalen::ModelController
