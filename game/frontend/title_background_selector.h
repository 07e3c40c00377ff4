#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/core/title_window_type.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Corvalen {

/// Dresses the title's shared background for the window that opens.
class TitleBackgroundSelector : public Engine::Component {
public:
    class BackgroundInfo {
    public:
        void Describe(Engine::Fields& fields);

        TitleWindowType WindowType() const { return windowType; }
        Engine::Color GetColor() const { return color; }
        const Engine::AssetRef<Engine::Sprite>& GetSprite() const { return sprite; }

    private:
        TitleWindowType windowType = TitleWindowType::None;
        Engine::Color color = Engine::Color::White;
        Engine::AssetRef<Engine::Sprite> sprite;
    };

    class HideObject {
    public:
        void Describe(Engine::Fields& fields);

        const std::vector<Engine::Ref<Engine::GameObject>>& ObjList() const { return objList; }
        TitleWindowType WindowType() const { return windowType; }

    private:
        std::vector<Engine::Ref<Engine::GameObject>> objList;
        TitleWindowType windowType = TitleWindowType::None;
    };

    void Describe(Engine::Fields& fields) override;

    /// The first entry of each list for that window counts; without one, the defaults do.
    void SetBackgroundInfo(TitleWindowType type);

private:
    void Awake() override;

    Engine::Ref<Engine::Image> backgroundImage;  ///< The object's own by default.
    Engine::AssetRef<Engine::Sprite> defaultSprite;
    Engine::Color defaultColor = Engine::Color::White;
    bool isBackgroundDefault = true;
    bool isObjectDefault = true;  ///< Has no effect.
    std::vector<BackgroundInfo> backgroundInfoList;
    std::vector<HideObject> hideObjectList;
    std::vector<Engine::Ref<Engine::GameObject>> objectList;  ///< Hidden for the current window.
};

}  // namespace Corvalen
