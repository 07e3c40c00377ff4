#pragma once

#include <string>

#include "engine/ui/image.h"
#include "game/menus/scriptable_button_color_data.h"

namespace Common {

/// An image that takes its colour by name from the shared table.
class UIButtonColorSelector : public Engine::Image {
public:
    static constexpr char ScritablePath[] = "Data/ButtonColorData";
    static constexpr char NoneID[] = "None";

    void Describe(Engine::Fields& fields) override;

    using Image::SetColor;
    /// Takes the colour of `id`; one that the table lacks changes nothing.
    void SetColor();

protected:
    void Awake() override;

private:
    Engine::AssetRef<Corvalen::Data::ScriptableButtonColorData> data;
    std::string id = NoneID;
    bool autoColorSet = false;  ///< Take the colour on waking, without a menu button to ask for it.
};

}  // namespace Common
