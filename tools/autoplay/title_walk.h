#pragma once

#include "tools/autoplay/driver.h"

/// Getting about the title, for every route.
namespace Autoplay {

bool IsInTitle();
bool IsInPlay();

/// Whether the menu is up and listening.
bool IsAtMenu();
/// One touch or key press on the way to the menu from wherever the game stands, in play too.
void StepTowardsMenu(Driver& driver);
void ReachMenu(Driver& driver);

/// Presses the play-mode switch of a menu that still shows the saved mode.
void ChooseMode(Driver& driver, PlayMode wanted);
/// From the menu into the playing scene, in the settings' mode, by Start or through scene select.
void EnterPlay(Driver& driver);

}  // namespace Autoplay
