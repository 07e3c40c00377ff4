#pragma once

#include <string>

#include "engine/assets/template.h"

namespace Corvalen {

/// Builds the credits, under its vertical layout, from the numbered entries of the text data up to the first gap. They
/// are Japanese in Japanese and English in every other language.
///
/// An entry is a name line, unless its talker id holds one of the two markers: then it is a heading with the talker's
/// text, or a spacer whose scale is the talker's Japanese text.
class CreditContentsController : public Engine::Component {
public:
    /// A name with its position, for credits that do not come from the text data.
    struct Staff {
        Staff(std::string name, std::string positionName)
            : PositionName(std::move(positionName)), Name(std::move(name)) {}

        std::string PositionName;
        std::string Name;
    };

    static constexpr int LastEntry = 149;
    static constexpr char SpaceMarker[] = "Credit0_Space_";
    static constexpr char PositionMarker[] = "Credit0_Position_";

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void AddLine(const Engine::AssetRef<Engine::Template>& source, const std::string& text);
    void AddSpacer(const std::string& scaleText);

    std::string textIDFormat;  ///< Such as "Credit0_{0:000}".
    Engine::AssetRef<Engine::Template> staffNameTextPrefab;
    Engine::AssetRef<Engine::Template> staffPositionTextPrefab;
    Engine::AssetRef<Engine::Template> spacerPrefab;
};

}  // namespace Corvalen
