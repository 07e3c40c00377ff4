/*
 * Gives access to the shared parameter store and turns a language into its code.
 */
#include "game/core/parameters/parameter_manager.h"

#include <stdexcept>

#include "engine/base/enum_names.h"
#include "engine/base/run_wide.h"

namespace Corvalen {

ParameterManager& ParameterManager::Instance() {
    return Engine::RunWide<ParameterManager>();
}

std::string_view ParameterManager::GetLanguageString(LanguageType languageType) {
    const std::string_view code = Engine::EnumName(languageType);
    // `None` is an enumerator with a name, so the empty check alone would not refuse it.
    if (languageType == LanguageType::None || code.empty()) throw std::invalid_argument("not one of the languages");
    return code;
}

}  // namespace Corvalen
