#pragma once

#include "game/host/MainView.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringView>

#include <array>

// The main window's controls as designed. The window builds itself from these
// and a test's recording window starts from them, so both begin alike.

namespace quorvel {

enum class Face { Arial, WorldsAway };

struct FontDesign {
    Face face = Face::Arial;
    qreal points = 8.25;
    bool bold = false;
};

struct ButtonDesign {
    Button id;
    QStringView name;
    QStringView caption;
    QRect twips;
    FontDesign font;
    QStringView toolTip = {};
    bool enabled = true;
    // Shown instead of the caption where the WorldsAway face is missing.
    QStringView plainCaption = {};
};

struct TextDesign {
    TextBox id;
    QStringView name;
    QStringView text;
    QRect twips; // inside its frame, where it has one
    FontDesign font;
};

struct MenuDesign {
    Menu id;
    QStringView name;
    QStringView text;
    QStringView shortcut = {};
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
};

constexpr QPoint kMainWindowPlaceTwips(7800, 2475);
// The controls' room under the menu bar, as designed.
constexpr QSize kMainFormTwips(2655, 7155);

extern const std::array<ButtonDesign, 12> kMainButtons;
extern const std::array<TextDesign, 6> kMainTexts;
extern const std::array<MenuDesign, 30> kMainMenus;

const ButtonDesign& DesignOf(Button button);
const TextDesign& DesignOf(TextBox box);
const MenuDesign& DesignOf(Menu menu);

// The caption a button shows: its plain one where the WorldsAway face is missing.
QString ShownCaption(const ButtonDesign& design);

} // namespace quorvel
