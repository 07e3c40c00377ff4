/*
 * Dresses the birthday greeting for one character or pair. A table maps each greeting type to its
 * text and portraits; Initialize applies the matching row, passes the type on to the sprite
 * selectors and sets which objects show in VR. A type without a row, None included, leaves
 * everything as authored. The particle component stands apart: it rescales the effect on its own
 * object when it awakes and takes nothing from the controller.
 */
#include "game/frontend/birthday/birthday_ui_controller.h"

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/shortcuts.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;
using enum BirthdayEventWindow::BirthdayType;

namespace {

struct Greeting {
    BirthdayEventWindow::BirthdayType type;
    const char* textID;
    const char* icon;
    const char* secondIcon = nullptr;
};

// The row for TamsaAndDhessa repeats Tamsa's, so that greeting starts with Tamsa alone. Only
// PalumaAndHanvi fills the second portrait.
constexpr Greeting Greetings[] = {
    {PalumaAndHanvi, "UI0_1301", BirthdayUIController::PalumaIconPath, BirthdayUIController::HanviIconPath},
    {Mireth, "UI0_1302", BirthdayUIController::MirethIconPath},
    {Tamsa, "UI0_1303", BirthdayUIController::TamsaIconPath},
    {TamsaAndDhessa, "UI0_1303", BirthdayUIController::TamsaIconPath},
    {Dhessa, "UI0_1304", BirthdayUIController::DhessaIconPath},
};

// The result points into the constant table, so it stays valid for good; null means the type has
// no row.
const Greeting* FindGreeting(BirthdayEventWindow::BirthdayType type) {
    const auto found = std::ranges::find(Greetings, type, &Greeting::type);
    return found == std::end(Greetings) ? nullptr : found;
}

}  // namespace

void BirthdaySpriteSelector::BirthdaySpriteObject::Describe(Fields& fields) {
    fields("type", type);
    fields("birthdaySprite", birthdaySprite);
    fields("birthdaySpriteVR", birthdaySpriteVR);
}

void BirthdaySpriteSelector::Describe(Fields& fields) {
    fields("birthdaySpriteObjectList", birthdaySpriteObjectList);
}

// The type is matched exactly, so TamsaAndDhessa needs an entry of its own in the list. Without an
// entry or an image the current picture stays.
void BirthdaySpriteSelector::SetSprite(BirthdayType type) {
    const auto entry = std::ranges::find(birthdaySpriteObjectList, type, &BirthdaySpriteObject::Type);
    const auto image = GetComponent<Image>();
    if (entry == birthdaySpriteObjectList.end() || !image) return;
    image->SetSprite(XRManager::Instance().IsVRMode() ? entry->BirthdaySpriteVR() : entry->BirthdaySprite());
}

void BirthdayUIController::Describe(Fields& fields) {
    fields("iconSpriteAtlas", iconSpriteAtlas);
    fields("iconOne", iconOne);
    fields("iconTwo", iconTwo);
    fields("birthdayText", birthdayText);
    fields("buttonText", buttonText);
    fields("vrHideObjectList", vrHideObjectList);
    fields("birthdaySpriteObjectList", birthdaySpriteObjectList);
    fields("iconSpacing", iconSpacing);
    fields("frFrButtonTextFontSize", frFrButtonTextFontSize);
    fields("frFrTextPosY", frFrTextPosY);
}

void BirthdayUIController::Initialize(BirthdayType type) {
    const Greeting* greeting = FindGreeting(type);
    if (!greeting) return;
    birthdayText->SetText(TextOf(greeting->textID));
    if (Options().Language() == OptionTypes::LanguageType::FrFr) {
        buttonText->SetFontSize(frFrButtonTextFontSize);
        SetLocal(birthdayText, Vertical, frFrTextPosY);
    }
    LoadIcon(type);
    for (const auto& selector : birthdaySpriteObjectList) selector->SetSprite(type);
    // Set both ways, so an object left inactive in the data comes on outside VR.
    for (const auto& object : vrHideObjectList) object->SetActive(!XRManager::Instance().IsVRMode());
}

void BirthdayUIController::LoadIcon(BirthdayType type) {
    const Greeting* greeting = FindGreeting(type);
    if (!greeting) return;
    iconOne->SetSprite(iconSpriteAtlas->GetSprite(greeting->icon));
    // A single portrait returns here, before any move, and so keeps its authored place.
    if (!greeting->secondIcon) return;
    SetShown(iconTwo, true);
    iconTwo->SetSprite(iconSpriteAtlas->GetSprite(greeting->secondIcon));
    // Each portrait moves by half its own width plus half the gap. From a shared starting point
    // with centred pivots, widths of 300 and 400 and a spacing of 500 give moves of -400 and 450,
    // which puts the inner edges at -250 and 250.
    MoveLocal(iconOne, Horizontal, -(iconOne->GetRectTransform()->Size().x + iconSpacing) / 2);
    MoveLocal(iconTwo, Horizontal, (iconTwo->GetRectTransform()->Size().x + iconSpacing) / 2);
}

void BirthdayParticleScaleController::Describe(Fields& fields) {
    fields("vrScaleRate", vrScaleRate);
    fields("vrNoiseFrequency", vrNoiseFrequency);
}

// In VR the object must carry a particle system, since it is used without a check. Gravity, speed
// limit and noise shrink or grow by the same rate as the transform, so the motion keeps its
// proportion to the size.
void BirthdayParticleScaleController::Awake() {
    if (!XRManager::Instance().IsVRMode()) return;
    GetTransform()->SetLocalScale(GetTransform()->LocalScale() * vrScaleRate);
    ParticleSystem& particles = *GetComponent<ParticleSystem>();
    particles.SetGravityModifier(particles.GravityModifier() * vrScaleRate);
    particles.SetVelocityLimit(particles.VelocityLimit() * vrScaleRate);
    particles.SetNoiseStrength(particles.NoiseStrength() * vrScaleRate);
    particles.SetNoiseScrollSpeed(particles.NoiseScrollSpeed() * vrScaleRate);
    // Set outright and not multiplied by the rate, so the field has to hold the final VR value.
    particles.SetNoiseFrequency(vrNoiseFrequency);
}

}  // namespace Corvalen
