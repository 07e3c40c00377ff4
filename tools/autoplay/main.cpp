/*
 * Runs one named route of the game from the command line and reports the outcome. The arguments
 * are a route followed by option and value pairs, which fill the settings before a driver is
 * built. The route then plays, and one JSON line on stdout sums up the run, with messages for
 * people on stderr. The exit code is 0 for success, 1 for a failed run and 2 for invalid
 * arguments.
 */
#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <map>

#include "engine/base/files.h"
#include "engine/base/time.h"
#include "game/core/project_define.h"
#include "game/core/save/save_format.h"
#include "tools/autoplay/routes.h"

namespace {

using namespace Autoplay;
using Corvalen::GameDefine;

const std::map<std::string_view, void (*)(Driver&)> Routes{
    {"title", VisitTitle}, {"menus", VisitMenus}, {"day", PlayDay}, {"wander", Wander}};

constexpr char Usage[] =
    "usage: qesta-autoplay title|menus|day|wander [--mode viewer|gyro|swipe] [--data DIR] [--shots DIR] [--seed N]\n"
    "                      [--fps N] [--date YYYY-MM-DD] [--from noon|evening|night|morning] [--size WIDTHxHEIGHT]\n";

// Looks a word up in a table. An unknown one throws invalid_argument, which main answers with the
// usage text.
template <class T>
T OneOf(std::string_view name, const std::map<std::string_view, T>& choices) {
    const auto found = choices.find(name);
    if (found == choices.end()) throw std::invalid_argument(fmt::format("unknown choice \"{}\"", name));
    return found->second;
}

/// Reads the number that `text` starts with, and the separator after it.
template <class T>
T TakeNumber(std::string_view& text, T min, T max, std::string_view separator = "") {
    // A value that does not parse or does not fit T sets `error`, so the zero here is never
    // returned.
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const std::string_view rest = text.substr(end - text.data());
    // Without a separator the number must end the text, so "60x" is refused as a frame rate.
    if (error != std::errc{} || value < min || value > max ||
        !(separator.empty() ? rest.empty() : rest.starts_with(separator)))
        throw std::invalid_argument(fmt::format("expected a number from {} to {} in \"{}\"", min, max, text));
    // Dropping what was read lets calls follow one another: "1280x720" yields 1280 and leaves
    // "720" for the next. The callers rely on braces evaluating from left to right.
    text = rest.substr(separator.size());
    return value;
}

// Each option assigns its setting, so a repeated one overrides the earlier.
void ReadOption(Settings& settings, std::string_view option, std::string_view value) {
    using enum GameDefine::SceneType;
    if (option == "--mode")
        settings.mode =
            OneOf<PlayMode>(value, {{"viewer", PlayMode::VR}, {"gyro", PlayMode::Gyro}, {"swipe", PlayMode::Swipe}});
    else if (option == "--from")
        settings.from = OneOf<GameDefine::SceneType>(
            value, {{"noon", Noon}, {"evening", Evening}, {"night", Night}, {"morning", Ending}});
    else if (option == "--data")
        settings.data = value;
    else if (option == "--shots")
        settings.shots = value;
    else if (option == "--seed")
        settings.seed = TakeNumber<std::uint64_t>(value, 0, UINT64_MAX);
    else if (option == "--fps")
        settings.fps = TakeNumber(value, 1, 1000);
    else if (option == "--date")
        settings.date = {TakeNumber(value, 1, 9999, "-"), TakeNumber(value, 1, 12, "-"), TakeNumber(value, 1, 31)};
    else if (option == "--size")
        settings.screenSize = {TakeNumber(value, 1, 8192, "x"), TakeNumber(value, 1, 8192)};
    else
        throw std::invalid_argument(fmt::format("unknown option \"{}\"", option));
}

/// How many talks and photo subjects the save file holds.
std::pair<int, int> CountSavedFlags(const std::filesystem::path& dataFolder) {
    const std::string bytes = Engine::ReadWholeFile(dataFolder / Corvalen::ProjectDefine::SaveFileName).value_or("");
    const auto save =
        Corvalen::EngineLibrary::DeserializeSaveData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // Without a save, or without flags in it, both counts are zero.
    if (!save || !save->gameFlagParameter) return {};
    const auto countBits = [](const std::vector<std::int32_t>& words) {
        int count = 0;
        // popcount takes only unsigned types. The words 5 and -1 count as 2 + 32 = 34.
        for (const std::int32_t word : words) count += std::popcount(static_cast<std::uint32_t>(word));
        return count;
    };
    return {countBits(save->gameFlagParameter->eventFlags), countBits(save->gameFlagParameter->photoFlags)};
}

int Play(void (*route)(Driver&), const Settings& settings) {
    // Built outside the try, so a failure to start goes to main's handlers instead.
    Driver driver(settings);
    bool isOk = true;
    try {
        route(driver);
    } catch (const std::exception& failure) {
        // A failed route is reported here and does not stop the summary below.
        fmt::print(stderr, "failed: {}\nstood at {}\n", failure.what(), Driver::WhereItStands());
        driver.Shot("failed");
        isOk = false;
    }
    // The folder comes from the host because the one in the settings may be empty.
    const auto [events, photos] = CountSavedFlags(driver.Host().dataFolder);
    // Doubled braces are fmt's escape for single ones.
    fmt::print(R"({{"ok":{},"frames":{},"fields":[{}],"events":{},"photos":{},"errors":{}}})"
               "\n",
               isOk, Engine::Time::FrameCount(), fmt::join(driver.Fields(), ","), events, photos, driver.Errors());
    return isOk ? 0 : 1;
}

}  // namespace

int main(int count, char** values) {
    const std::vector<std::string_view> arguments(values + 1, values + count);
    try {
        // A route plus pairs is an odd count. Refusing even ones, zero included, keeps both
        // arguments[0] and arguments[i + 1] in range.
        if (arguments.size() % 2 == 0) throw std::invalid_argument("expected a route, then options with their values");
        Settings settings;
        for (std::size_t i = 1; i < arguments.size(); i += 2) ReadOption(settings, arguments[i], arguments[i + 1]);
        return Play(OneOf(arguments[0], Routes), settings);
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\n{}", error.what(), Usage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "failed: {}\n", error.what());
        // Has the same keys as Play's summary, so a reader of stdout can parse either.
        fmt::print(R"({{"ok":false,"frames":0,"fields":[],"events":0,"photos":0,"errors":1}})"
                   "\n");
        return 1;
    }
}
