#pragma once

#include "MainView.h"

#include <QPoint>
#include <QRect>
#include <QStringView>

#include <array>

// The main window's controls as designed. The window builds itself from these
// and a test's recording window starts from them, so both begin alike.

namespace quorvel {

enum class Face { Arial, WorldsAway };

struct FontSpec {
    Face face = Face::Arial;
    qreal points = 8.25;
    bool bold = false;
};

struct ButtonSpec {
    Button id;
    QStringView name;
    QStringView caption;
    QRect twips;
    FontSpec font;
    QStringView toolTip = {};
    bool enabled = true;
    // Shown instead of the caption where the WorldsAway face is missing.
    QStringView plainCaption = {};
};

struct TextSpec {
    TextBox id;
    QStringView name;
    QStringView text;
    QRect twips; // inside its frame, where it has one
    FontSpec font;
};

struct MenuSpec {
    Menu id;
    QStringView name;
    QStringView text;
    QStringView shortcut = {};
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
};

constexpr QPoint kMainWindowPlaceTwips(7800, 2475);

inline constexpr std::array kDelayItems = {Menu::Zero, Menu::One, Menu::Two, Menu::Three};
// Indexed by answer mode - 1.
inline constexpr std::array kModeItems = {Menu::First, Menu::Last, Menu::Flagged};

extern const std::array<ButtonSpec, 12> kMainButtons;
extern const std::array<TextSpec, 6> kMainTexts;
extern const std::array<MenuSpec, 21> kMainMenus;

const ButtonSpec& DesignOf(Button button);
const TextSpec& DesignOf(TextBox box);
const MenuSpec& DesignOf(Menu menu);

} // namespace quorvel
