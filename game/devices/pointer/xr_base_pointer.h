#pragma once

#include "engine/ui/events/event_data.h"

namespace Corvalen::EngineLibrary::XR {

/// What points into the scene for the pointer input module: works out the ray, and is told what it meets.
class XRBasePointer : public Engine::Component {
public:
    /// `Hybrid` goes along the pointer near it, and from the camera beyond.
    enum class RaycastMode { Camera = 0, Direct = 1, Hybrid = 2 };

    struct PointerRay {
        Engine::Ray ray;
        float distanceFromStart = 0;  ///< How much of the pointer's reach lies before the origin.
        float distance = 0;
    };

    void Describe(Engine::Fields& fields) override;

    virtual Engine::Ref<Engine::Transform> PointerTransform() const { return GetTransform(); }
    virtual Engine::Vector3 MaxPointerEndPoint() const;
    /// An unavailable pointer hits nothing.
    virtual bool IsAvailable() const;
    virtual float CameraRayIntersectionDistance() const { return MaxPointerDistance(); }
    virtual float MaxPointerDistance() const = 0;
    virtual void OnPointerEnter(const Engine::RaycastResult& raycastResult, bool isInteractive) = 0;
    virtual void OnPointerHover(const Engine::RaycastResult& raycastResult, bool isInteractive) = 0;
    virtual void OnPointerExit(const Engine::Ref<Engine::GameObject>& previousObject) = 0;
    virtual void OnPointerClickDown() = 0;
    virtual void OnPointerClickUp() = 0;
    virtual void GetPointerRadius(float& enterRadius, float& exitRadius) const = 0;

    static Engine::RaycastResult CurrentRaycastResult();
    static Engine::Vector3 PointerIntersection() { return CurrentRaycastResult().worldPosition; }
    static bool IsPointerIntersecting() { return static_cast<bool>(CurrentRaycastResult().gameObject); }

    bool ShouldUseExitRadiusForRaycast() const { return shouldUseExitRadiusForRaycast; }
    void SetShouldUseExitRadiusForRaycast(bool value) { shouldUseExitRadiusForRaycast = value; }
    float CurrentPointerRadius() const;
    Engine::Ref<Engine::Camera> PointerCamera() const;

    /// Both throw for a mode that they do not handle.
    static PointerRay CalculateRay(const XRBasePointer* pointer, RaycastMode mode);
    static PointerRay CalculateHybridRay(const XRBasePointer* pointer, RaycastMode hybridMode);
    PointerRay GetRayForDistance(float distance) const;
    Engine::Vector3 GetPointAlongPointer(float distance) const;

    RaycastMode raycastMode = RaycastMode::Hybrid;
    /// In place of the main camera.
    Engine::Ref<Engine::Camera> overridePointerCamera;

protected:
    /// Offers this pointer to the module.
    void Start() override;

private:
    [[maybe_unused]] int lastUpdateFrame = 0;  ///< Reserved: the ray is worked out afresh for each cast.
    bool shouldUseExitRadiusForRaycast = false;
};

}  // namespace Corvalen::EngineLibrary::XR
