#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Corvalen {

/// Gives the texts on its object the text of an id when it wakes.
class UITextID : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Does nothing without an id.
    void UpdateText();
    void SetText(std::string_view text);
    const std::string& TextID() const { return textID; }
    /// Shows at the next `UpdateText`.
    void SetTextID(std::string value) { textID = std::move(value); }

private:
    void Awake() override { UpdateText(); }

    std::string textID;
    bool isJpEnOnly = false;  ///< English in every language but Japanese.
};

}  // namespace Corvalen
