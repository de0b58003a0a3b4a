/*
 * Holds the main window's buttons, text controls and menu entries as constant tables, each
 * searched by id through DesignOf. ShownCaption then settles a button's text, which depends on
 * whether the WorldsAway font is present. The array sizes stand both here and in the header and
 * must change together when an entry is added.
 */
#include "MainControls.h"

#include "ui/shared/Fonts.h"

#include <algorithm>

namespace quorvel {
namespace {

// Takes the defaults of FontDesign: Arial at 8.25 points, not bold.
constexpr FontDesign kArial{};
constexpr FontDesign kArialBold{Face::Arial, 8.25, true};
constexpr FontDesign kWorldsAway{Face::WorldsAway, 9.75};

// The id must have an entry in the table, as the search result is dereferenced directly. If two
// entries shared an id, the first would be returned.
template <typename Design, size_t N, typename Id>
const Design& Find(const std::array<Design, N>& table, Id id) {
    return *std::find_if(table.begin(), table.end(),
                         [id](const Design& design) { return design.id == id; });
}

} // namespace

// Each rectangle is x, y, width and height in twips, 1440 to the inch: at 96 dpi, where 15 twips
// make a pixel, Start's 735 by 255 is 49 by 17 pixels. After the font come tooltip, enabled and
// plain caption by position, so the false of Finish and Count Down starts them disabled, and Prev
// and Next spell out true only to reach the plain caption. Too few entries for the array size
// would still compile and leave blank ones at the end.
const std::array<ButtonDesign, 12> kMainButtons = {{
    {Button::Start, u"cmdStart", u"Start", {0, 120, 735, 255}, kArial, {}},
    {Button::Raffle,
     u"cmdRaffleBtn",
     u"Raffle",
     {960, 120, 735, 255},
     kArial,
     u"Switch to Raffle mode"},
    {Button::Finish,
     u"cmdFinish",
     u"Finish",
     {1920, 120, 735, 255},
     kArial,
     u"Say Scores, check for ties, assign prizes",
     false},
    {Button::Command2, u"Command2", u"dummy", {1320, 1080, 75, 135}, kArial, {}},
    {Button::Prev,
     u"cmdPrevBtn",
     u"\u0081",
     {0, 1560, 495, 375},
     kWorldsAway,
     u"Previous Question",
     true,
     u"\u25C0"},
    {Button::Ask, u"cmdAskBtn", u"Ask", {600, 1560, 1455, 375}, kWorldsAway, u"Ask Question"},
    {Button::Next,
     u"cmdNextBtn",
     u"\u20AC",
     {2160, 1560, 495, 375},
     kWorldsAway,
     u"Next Question",
     true,
     u"\u25B6"},
    {Button::CountDown, u"cmdCountDown", u"Count Down", {0, 2040, 1215, 375}, kArial, {}, false},
    {Button::GetAnswers, u"cmdGetAnswers", u"Get Answers", {1440, 2040, 1215, 375}, kArial, {}},
    {Button::Remove, u"cmdRemoveBtn", u"Remove", {0, 6840, 735, 255}, kArial, u"Remove Answer"},
    {Button::Add, u"cmdAddBtn", u"Add  .1", {840, 6840, 855, 255}, kArial, {}},
    {Button::Scores,
     u"cmdScoresBtn",
     u"Scores",
     {1800, 6840, 735, 255},
     kArial,
     u"List current scores"},
}};

// Empty braces leave a control without text at first. The places have to agree with the button
// table: Text1 ends at 840 + 615 = 1455, which leaves 105 twips above the row of Prev, Ask and
// Next at 1560.
const std::array<TextDesign, 6> kMainTexts = {{
    {TextBox::Text3, u"Text3", u"Text3", {0, 480, 2655, 285}, {Face::Arial, 9, true}},
    {TextBox::Text1, u"Text1", {}, {0, 840, 2655, 615}, kArial},
    {TextBox::Seconds, u"lblSeconds", u"Seconds", {120, 2520, 975, 255}, kWorldsAway},
    {TextBox::MacroGuide, u"txtMacroGuide", {}, {120, 120, 2415, 285}, kArialBold},
    {TextBox::Players, u"lblPlayers", u"000", {720, 120, 375, 200}, kArial},
    {TextBox::Answers, u"lblAnswers", u"00", {1440, 120, 375, 200}, kArial},
}};

// Items whose windows or handlers have not come yet start disabled.
const std::array<MenuDesign, 30> kMainMenus = {{
    {Menu::File, u"mnuFile", u"&File", {}},
    {Menu::Edit, u"mnuEdit", u"&Edit", {}},
    {Menu::View, u"mnuView", u"&View", {}},
    {Menu::Options, u"mnuOptions", u"&Options", {}},
    {Menu::Help, u"mnuHelp", u"&Help", {}},
    {Menu::NewGame, u"mnuNewGame", u"&New Game", u"Ctrl+N", false, false, false},
    {Menu::Load, u"mnuLoad", u"&Load Questions", u"Ctrl+L"},
    {Menu::Recover, u"mnuRecoverItem", u"&Recover", u"Ctrl+R"},
    {Menu::ImportLogs, u"mnuImportLogs", u"&Import Game Logs...", {}},
    {Menu::ConnectIrc, u"mnuConnectIrc", u"Connect to &IRC...", {}},
    {Menu::Exit, u"mnuExit", u"E&xit", u"Ctrl+X"},
    {Menu::MacroItem, u"mnuMacroItem", u"&Macros", {}},
    {Menu::Subs, u"mnuSubs", u"Macro &Substitutions", {}},
    {Menu::PrizeItem, u"mnuPrizeItem", u"&Prize List", {}},
    {Menu::RPrize, u"mnuRPrize", u"&Raffle Prizes", {}},
    {Menu::DeleteItem, u"mnuDeleteItem", u"Delete Player", {}},
    {Menu::Standings, u"mnuStandings", u"&Standings", {}},
    {Menu::PlayersPage, u"mnuPlayersPage", u"Players' &Page...", {}},
    {Menu::Zero, u"mnuZeroItem", u"&Very Fast", {}, true, true},
    {Menu::One, u"mnuOneItem", u"&Fast", {}, true},
    {Menu::Two, u"mnuTwoItem", u"&Medium", {}, true},
    {Menu::Three, u"mnuThreeItem", u"&Slow", {}, true},
    {Menu::First, u"mnuFirstItem", u"&First ESP", {}, true, true},
    {Menu::Last, u"mnuLastItem", u"&Last ESP", {}, true},
    {Menu::Flagged, u"mnuFlaggedItem", u"&Flagged", {}, true},
    {Menu::StayOnTop, u"mnuStayOnTopItem", u"&Stay on Top", {}, true, true},
    {Menu::About, u"mnuAboutItem", u"&About", {}},
    {Menu::AnswersBoard, u"mnuAnswersBoard", u"&Answers Board", u"Ctrl+B"},
    {Menu::LookAlike, u"mnuLookAlikeItem", u"Count Look-alike Answers as One", {}, true},
    {Menu::LeagueServer, u"mnuLeagueServer", u"League Server...", {}},
}};

// The enum's type picks the overload and with it the table. The reference points into a constant
// table, so it stays valid while the program runs.
const ButtonDesign& DesignOf(Button button) {
    return Find(kMainButtons, button);
}

const TextDesign& DesignOf(TextBox box) {
    return Find(kMainTexts, box);
}

// Menu titles and their items stand in one table and are found alike; an entry does not say which
// menu it belongs to.
const MenuDesign& DesignOf(Menu menu) {
    return Find(kMainMenus, menu);
}

// The font is asked about only for a button that has a plain caption. Without WorldsAway, Prev
// shows its plain arrow, while Ask, which has no plain caption, keeps "Ask".
QString ShownCaption(const ButtonDesign& design) {
    const bool plain = !design.plainCaption.isEmpty() && !HasWorldsAwayFont();
    return (plain ? design.plainCaption : design.caption).toString();
}

} // namespace quorvel
