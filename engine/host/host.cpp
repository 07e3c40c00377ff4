/*
 * Works out the system language from a locale name or the environment, and gives hosts a default
 * safe area that covers the whole screen. Chinese needs a second look at script and region, as its
 * language code alone does not tell the two scripts apart.
 */
#include "engine/host/host.h"

#include <cstdlib>

namespace Engine {

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // "fr_CA.UTF-8" gives "fr"; a name without a separator is taken whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == "en") return SystemLanguage::English;
    if (language == "fr") return SystemLanguage::French;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "ko") return SystemLanguage::Korean;
    if (language != "zh") return SystemLanguage::Unknown;

    const auto mentions = [&](std::initializer_list<std::string_view> tags) {
        return std::ranges::any_of(tags, [&](std::string_view tag) { return locale.find(tag) != locale.npos; });
    };
    // A script outranks a region, so "zh-Hans-HK" is simplified although it names HK.
    if (mentions({"Hans"})) return SystemLanguage::ChineseSimplified;
    if (mentions({"Hant", "TW", "HK", "MO"})) return SystemLanguage::ChineseTraditional;
    return mentions({"CN", "SG"}) ? SystemLanguage::ChineseSimplified : SystemLanguage::Chinese;
}

SystemLanguage EnvironmentLanguage() {
    // A variable that is set but empty counts as unset, and the next one is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(name); locale && *locale) return LanguageOfLocale(locale);
    return SystemLanguage::Unknown;
}

Rect Host::SafeArea() const {
    const Vector2 size = ScreenSize();
    return {0, 0, size.x, size.y};
}

}  // namespace Engine
