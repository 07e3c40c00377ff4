/*
 * Plays the built program through a virtual X server with a real pointer and keyboard, from the
 * title into play and back out to the quit prompt. Way first walks the same path inside the test
 * process and samples the screen at each stop. Desktop then compares those samples with the
 * server's frame buffer while the test clicks or presses Escape until the next stop appears. Way
 * has to be complete before the separate program is worked, since its landmarks are both the
 * places to click and the signs of arrival.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>
#include <optional>

#include "engine/base/files.h"
#include "engine/render/graphics.h"
#include "game/menus/generic_pop_up.h"
#include "tests/play/process.h"
#include "tools/autoplay/sights.h"
#include "tools/autoplay/title_walk.h"

using namespace Engine;
using namespace Autoplay;
using namespace std::chrono_literals;

namespace {

// The screen size given to Xvfb below and the frame buffer arithmetic in Shows both rely on this
// size.
constexpr glm::ivec2 WindowSize{1280, 720};

/// How a part of the screen looks at some point of the game. Positions are pixels from the top left.
struct Landmark {
    glm::ivec2 middle;
    std::vector<std::pair<glm::ivec2, Color>> samples;

    // Samples a grid of 17 by 17, that is 289 points, reaching `reach` pixels to each side of the
    // middle. The given position counts rows from the bottom, so row 100 becomes 720 - 1 - 100 =
    // 619 from the top.
    static Landmark Take(Vector2 fromLowerLeft, glm::ivec2 reach) {
        const AssetRef<Texture2D> screen = Graphics::CaptureScreen();
        Landmark landmark{{fromLowerLeft.x, WindowSize.y - 1 - fromLowerLeft.y}};
        for (int x = -8; x <= 8; ++x) {
            for (int y = -8; y <= 8; ++y) {
                // The multiplication has to come before the integer division: 60 * 1 / 8 gives 7,
                // while 1 / 8 first would give 0 and pull the points together.
                const glm::ivec2 at = landmark.middle + reach * glm::ivec2(x, y) / 8;
                landmark.samples.emplace_back(at, screen->GetPixel(at.x, WindowSize.y - 1 - at.y));
            }
        }
        return landmark;
    }
};

/// The landmarks of the way, noted on a run of the game in this process, so that the test fixes no place or colour.
struct Way {
    // Stays empty when no such button turns up on the way to the menu.
    std::optional<Landmark> greeting;
    Landmark start, firstField, leave, quit;

    Way() {
        const std::time_t now = std::time(nullptr);
        const std::tm& today = *std::localtime(&now);
        // Today's date goes in so that a greeting bound to the date can turn up here as well. The
        // C calendar counts years from 1900 and months from 0, hence the additions.
        Driver driver(
            {.date = DateTime{today.tm_year + 1900, today.tm_mon + 1, today.tm_mday}, .drawsEveryFrame = true});
        Graphics::SetDrawsFrames(false);
        const auto note = [&](const Ref<Button>& button) {
            driver.Wait(1);
            return Landmark::Take(Driver::PlaceToPress(button).value(), {60, 20});
        };

        for (int touch = 0; touch < 50 && !IsAtMenu(); ++touch) {
            if (const auto button = Driver::FindButton("PushBirthdayButton")) greeting = note(button);
            StepTowardsMenu(driver);
        }
        start = note(Driver::FindButton("PushStartButton"));
        EnterPlay(driver);
        driver.WaitUntil("the first field", [] { return IsWaitingForLook() && !FindSights(false).empty(); }, 120);
        // The middle is (640, 359) from the top left, so the samples span x from 40 to 1240 and y
        // from 29 to 689, nearly the whole picture.
        firstField = Landmark::Take(Vector2(WindowSize) / 2.0f, {600, 330});
        driver.PressBack();
        driver.Wait(1);
        leave = note(Driver::FindButton("PushCampEndButton"));
        ReachMenu(driver);
        driver.PressBack();
        driver.Wait(1);
        quit = note(FindObjectOfType<Corvalen::GenericPopUp>()->OKButton());
    }
};

/// The X server writes its display number on a line of its own, among whatever warnings it has for its output.
std::optional<int> DisplayNumber(const std::string& output) {
    // A line counts once its newline has arrived, so a number that is still being written is not
    // taken for a shorter one. At most five digits are accepted, which keeps std::stoi within
    // range.
    std::size_t start = 0;
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line = std::string_view(output).substr(start, end - start);
        if (!line.empty() && line.size() < 6 && std::ranges::all_of(line, [](char c) { return c >= '0' && c <= '9'; }))
            return std::stoi(std::string(line));
    }
    return std::nullopt;
}

/// An X server without a monitor, seen through its frame buffer and worked by xdotool.
class Desktop {
public:
    // With -displayfd 1 the server picks a free display itself and writes the number to standard
    // output, which Process sends to the log read here. If the number never comes, the exception
    // still destroys `server` and so ends the process.
    explicit Desktop(const std::filesystem::path& folder)
        : folder(folder),
          server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-fbdir", folder, "-nolisten", "tcp"},
                 folder / "server") {
        std::optional<int> number;
        if (!Poll([&] { return (number = DisplayNumber(server.Output())).has_value(); }, 30s))
            throw std::runtime_error("Xvfb did not start: " + server.Output());
        display = "DISPLAY=:" + std::to_string(*number);
    }

    void Click(glm::ivec2 at) const { Do({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"}); }
    void PressEscape() const { Do({"key", "Escape"}); }

    bool Shows(const Landmark& landmark) const {
        // The file ends with the pixels, four bytes each, blue first.
        const std::string file = ReadWholeFile(folder / "Xvfb_screen0").value();
        // Counting back from the end skips the header whatever its length: 1280 * 720 * 4 =
        // 3686400 bytes are pixels. The pixel at (10, 2) starts (2 * 1280 + 10) * 4 = 10280 bytes
        // into them.
        const auto* pixels =
            reinterpret_cast<const unsigned char*>(file.data() + file.size()) - WindowSize.x * WindowSize.y * 4;
        const auto isAlike = [&](const std::pair<glm::ivec2, Color>& sample) {
            const auto& [at, color] = sample;
            const unsigned char* pixel = pixels + (at.y * WindowSize.x + at.x) * 4;
            // Colours are compared on a scale from 0 to 1. If a single channel differs, it may be
            // off by 20 steps of 255 (0.078) but not by 21 (0.082).
            return glm::distance(Vector3(pixel[2], pixel[1], pixel[0]) / 255.0f, Vector3(color.r, color.g, color.b)) <
                   0.08f;
        };
        // Of 289 samples, more than 245 must match, so up to 43 may differ where something moves
        // or is drawn over.
        return std::ranges::count_if(landmark.samples, isAlike) > std::ssize(landmark.samples) * 85 / 100;
    }

    std::string display;

private:
    void Do(std::vector<std::string> command) const {
        // Process puts env in front, which reads the display as a setting and then runs xdotool.
        // Each call overwrites the log of the one before.
        command.insert(command.begin(), {display, "xdotool"});
        Process tool(command, folder / "xdotool");
        EXPECT_EQ(tool.Wait(), 0) << tool.Output();
    }

    std::filesystem::path folder;
    Process server;
};

TEST(Window, IsWorkedByMouseAndEscapeIntoPlayAndOutAgain) {
    const Way way;
    const TestHost scratch;
    const Desktop desktop(scratch.dataFolder);
    // Declared after the desktop and the scratch folder, the game is destroyed before them and
    // never outlives its display or its files.
    Process game({desktop.display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                  "XDG_DATA_HOME=" + scratch.dataFolder.string(), InstallFolder() / "bin/qesta"},
                 scratch.dataFolder / "game");

    // Like a person, it repeats what seems to have been missed.
    const auto until = [&](const Landmark& landmark, const std::function<void()>& act,
                           std::chrono::milliseconds pause) {
        // A game that has ended counts as a finished attempt, which stops the polling at once
        // instead of after 240 seconds. The check after Poll then turns that into a failure.
        const auto attempt = [&] {
            act();
            return !game.IsRunning() || Poll([&] { return desktop.Shows(landmark); }, pause);
        };
        return Poll(attempt, 240s) && game.IsRunning();
    };
    const auto clickIfShown = [&](const Landmark& button) {
        const bool isShown = desktop.Shows(button);
        // Where the button is not seen, the click goes to (640, 5) at the top edge, so it cannot
        // press something else at the button's place.
        desktop.Click(isShown ? button.middle : glm::ivec2(WindowSize.x / 2, 5));
    };

    // Without a greeting, the leave button merely fills the place of a landmark to look for.
    ASSERT_TRUE(until(way.start, [&] { clickIfShown(way.greeting.value_or(way.leave)); }, 1s)) << game.Output();
    ASSERT_TRUE(until(way.firstField, [&] { clickIfShown(way.start); }, 500ms)) << game.Output();
    // Escape also closes the menu that it opens, so the pause is longer here to let the menu
    // appear before another press.
    ASSERT_TRUE(until(way.leave, [&] { desktop.PressEscape(); }, 4s)) << game.Output();
    ASSERT_TRUE(until(way.start, [&] { clickIfShown(way.leave); }, 1s)) << game.Output();
    ASSERT_TRUE(until(way.quit, [&] { desktop.PressEscape(); }, 4s)) << game.Output();
    // The comma runs the click first and then gives the game two seconds to end. The result is
    // dropped because the exit code is checked below.
    Poll([&] { return desktop.Click(way.quit.middle), game.Wait(2s).has_value(); }, 30s);

    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), testing::Not(testing::HasSubstr("error: ")));
}

}  // namespace
