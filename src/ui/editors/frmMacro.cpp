/*
 * Edits a table of numbered macros, one at a time. Clicking another macro's selector stores the
 * boxes into the table and loads the chosen macro, while moving the mouse over a selector shows
 * its name in the guide line. Files are read into and written from the table, not the boxes, so
 * StoreBoxes has to run before a write. The text signals of the boxes set macrosChanged and a
 * successful save clears it; New, Open and closing consult it before they go on.
 */
#include "frmMacro.h"

#include "EditorBoxes.h"
#include "EditorDialogs.h"
#include "GlyphKeys.h"
#include "SaveChangesFirst.h"
#include "files/MacroFile.h"
#include "files/MacroTable.h"
#include "ui/shared/FileOperationUi.h"
#include "ui/shared/Fonts.h"
#include "ui/shared/QtDialogs.h"
#include "ui/shared/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

const QColor kLightYellow(255, 255, 192);
const QColor kOlive(192, 192, 0);
const QColor kNavy(0, 0, 128);
const QColor kDarkBlue(0, 0, 64);
const QColor kLightBlue(192, 192, 255);

constexpr int kFormWidthTwips = 7470;
constexpr int kFormHeightTwips = 4680;
constexpr int kSelectorsPerRow = 10;

QString MacroFilter() {
    return u"Macro File (*.TXT)|*.txt|All Files (*.*)|*.*"_s;
}

QString SaveQuestion() {
    return u"Save changes to Macro file?"_s;
}

QLabel* AddLabel(const char* name, const QString& caption, QRect twips, const QColor& text,
                 QWidget* parent) {
    QLabel* label = AddCentredLabel(caption, twips, parent);
    label->setObjectName(QLatin1String(name));
    Paint(label, kOlive, text);
    return label;
}

} // namespace

// ownDialogs is declared ahead of dialogs, so the object exists when the reference is bound to it.
frmMacro::frmMacro(MacroTable& macroTable, FileDialogFolder& dialogFolder, QWidget* owner,
                   EditorDialogs* editorDialogs)
    : QMainWindow(owner, kFixedWindow), table(macroTable),
      ownDialogs(editorDialogs ? nullptr : std::make_unique<QtEditorDialogs>(this, dialogFolder)),
      dialogs(editorDialogs ? *editorDialogs : *ownDialogs) {
    setObjectName(u"frmMacro"_s);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Macro Editor"_s);
    auto* form = new QWidget(this);
    form->setObjectName(u"form"_s);
    form->setFixedSize(Px(kFormWidthTwips), Px(kFormHeightTwips));
    form->setFont(WorldsAwayFont(9.75));
    PaintWindow(form, kLightYellow);
    setCentralWidget(form);
    BuildControls(form);
    BuildMenu();
    // Measured after the menu is built, so that the menu bar's height is part of the hint.
    setFixedSize(sizeHint());

    ShowMacro(1);
    // Filling the boxes raises textChanged, which sets the mark; nothing has been edited yet, so
    // it is cleared after ShowMacro.
    macrosChanged = false;
}

frmMacro::~frmMacro() = default;

void frmMacro::BuildControls(QWidget* form) {
    label1 = AddLabel("Label1", u"Macro Text"_s, {120, 60, 7230, 285}, kNavy, form);

    txtMacroText = new QPlainTextEdit(form);
    txtMacroText->setObjectName(u"txtMacroText"_s);
    txtMacroText->setGeometry(Px(QRect{120, 360, 7230, 1500}));
    txtMacroText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMacroText->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    txtMacroText->viewport()->setCursor(Qt::IBeamCursor);
    AddGlyphKeys(txtMacroText);
    connect(txtMacroText, &QPlainTextEdit::textChanged, this, [this] { macrosChanged = true; });

    AddLabel("Label2", u"Macro descriptive name"_s, {120, 1920, 7230, 285}, kDarkBlue, form);

    txtMacroName = new QLineEdit(form);
    txtMacroName->setObjectName(u"txtMacroName"_s);
    txtMacroName->setGeometry(Px(QRect{120, 2220, 7230, 315}));
    txtMacroName->setAlignment(Qt::AlignCenter);
    connect(txtMacroName, &QLineEdit::textChanged, this, [this] { macrosChanged = true; });

    BuildSelectorFrame(form);
}

void frmMacro::BuildSelectorFrame(QWidget* form) {
    auto* frame1 = new QFrame(form);
    frame1->setObjectName(u"Frame1"_s);
    frame1->setFrameShape(QFrame::Box);
    frame1->setGeometry(Px(QRect{120, 2640, 7230, 2025}));

    for (int number = 1; number <= kMacroCount; ++number) {
        // Numbers start at 1 but rows and columns at 0: number 23 gives row 2 and column 2, so its
        // box lies at x 180 + 1440 = 1620 and y 180 + 720 = 900.
        const int row = (number - 1) / kSelectorsPerRow;
        const int column = (number - 1) % kSelectorsPerRow;
        auto* box = new QLineEdit(QString::number(number), frame1);
        box->setObjectName(u"txtButton_"_s + QString::number(number));
        box->setGeometry(Px(QRect{180 + 720 * column, 180 + 360 * row, 375, 300}));
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(ArialFont(9.75));
        box->setCursor(Qt::ArrowCursor);
        // Without tracking, moves arrive only while a button is held, and the guide line would not
        // follow the pointer.
        box->setMouseTracking(true);
        // The selectors are read-only edit boxes with no click signal, so the window watches their
        // events.
        box->installEventFilter(this);
        Paint(box, Qt::white, Qt::black);
        txtButton[number] = box;
    }

    txtMacroGuide = new QLineEdit(frame1);
    txtMacroGuide->setObjectName(u"txtMacroGuide"_s);
    txtMacroGuide->setGeometry(Px(QRect{180, 1620, 6870, 300}));
    txtMacroGuide->setReadOnly(true);
    txtMacroGuide->setAlignment(Qt::AlignCenter);
    txtMacroGuide->setCursor(Qt::ArrowCursor);
    Paint(txtMacroGuide, QColor(0, 0, 255), QColor(255, 255, 0));
}

void frmMacro::BuildMenu() {
    QMenu* file = menuBar()->addMenu(u"&File"_s);
    file->setObjectName(u"mnuFile"_s);
    auto addItem = [this, file](const char* name, const QString& text, auto handler,
                                const QKeySequence& shortcut = {}) {
        QAction* action = file->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
    };
    addItem("mnuNew", u"&New"_s, [this] { mnuNewClick(); });
    addItem("mnuOpen", u"&Open"_s, [this] { mnuOpenClick(); });
    addItem(
        "mnuSave", u"&Save"_s, [this] { mnuSaveClick(); }, QKeySequence(u"Ctrl+S"_s));
    addItem("mnuSaveAs", u"Save &As..."_s, [this] { mnuSaveAsClick(); });
    file->addSeparator();
    addItem(
        "mnuExit", u"&Exit"_s, [this] { close(); }, QKeySequence(u"Ctrl+X"_s));
}

bool frmMacro::eventFilter(QObject* watched, QEvent* event) {
    // Slot 0 holds no box, so the search starts at 1 and the position found is the macro number
    // itself. Objects that are not selectors go straight to the base class, and selector events
    // still reach their box afterwards.
    const auto box = std::find(txtButton.begin() + 1, txtButton.end(), watched);
    if (box != txtButton.end()) {
        const int number = int(box - txtButton.begin());
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            txtButtonClick(number);
        else if (event->type() == QEvent::MouseMove)
            txtMacroGuide->setText(table.macros[number].name);
    }
    return QMainWindow::eventFilter(watched, event);
}

// A box whose text does not change raises no change, as in the design.
void frmMacro::ShowMacro(int number) {
    // No selector is highlighted before the first call, when currentMacro is still 0.
    if (currentMacro > 0)
        Paint(txtButton[currentMacro], Qt::white, Qt::black);
    currentMacro = number;
    Paint(txtButton[currentMacro], kLightBlue, Qt::black);
    const MacroEntry& macro = table.macros[number];
    // The boxes are overwritten here without being stored; a caller that wants to keep the edits
    // calls StoreBoxes first.
    SetBoxText(txtMacroText, macro.text);
    txtMacroName->setText(macro.name);
    txtMacroGuide->setText(macro.name);
    label1->setText(u"Macro "_s + QString::number(number));
}

// Writes to the macro last shown, so currentMacro must be at least 1, which the constructor sees
// to. Until this runs, the guide line still shows the old name for the macro being edited, since
// eventFilter reads the table.
void frmMacro::StoreBoxes() {
    table.macros[currentMacro] = {BoxText(txtMacroName), BoxText(txtMacroText)};
}

void frmMacro::txtButtonClick(int number) {
    // A click on the shown macro's own selector stores nothing, and ShowMacro puts back what the
    // table holds.
    if (number != currentMacro)
        StoreBoxes();
    ShowMacro(number);
    txtMacroName->setFocus();
}

bool frmMacro::OfferToSave(const QString& title) {
    // macrosChanged goes by reference: after Yes, mnuSaveClick clears it only if the write worked,
    // and SaveChangesFirst reads it again to decide.
    return SaveChangesFirst(dialogs, macrosChanged, SaveQuestion(), title,
                            [this] { mnuSaveClick(); });
}

void frmMacro::mnuNewClick() {
    if (!OfferToSave(u"Save Changes"_s))
        return;
    // With no path, the next Save turns into Save As.
    table.macroFilePath.clear();
    for (int number = 1; number <= kMacroCount; ++number)
        table.macros[number] = {};
    for (int slot = 0; slot < kSubstitutionCount; ++slot)
        table.substitutions[slot].clear();
    // The boxes are not stored first, as that would put the old macro back into the emptied table.
    ShowMacro(1);
    macrosChanged = false;
}

void frmMacro::mnuOpenClick() {
    if (!OfferToSave(u"Save Changes?"_s))
        return;
    const QString chosen = dialogs.ChooseFileToOpen(MacroFilter());
    if (chosen.isEmpty())
        return;
    table.macroFilePath = chosen;
    RunFileOperation(dialogs, [this] { return ReadMacroFile(table); });
    macrosChanged = false;
    ShowMacro(1);
}

FileOutcome frmMacro::SaveMacroFile() {
    return RunFileOperation(dialogs, [this] { return WriteMacroFile(table); });
}

void frmMacro::mnuSaveClick() {
    if (table.macroFilePath.isEmpty()) {
        mnuSaveAsClick();
        return;
    }
    StoreBoxes();
    if (!SaveMacroFile().IsError())
        macrosChanged = false;
}

void frmMacro::mnuSaveAsClick() {
    // Stored before the dialog, so the table has the edits even if the host gives no file name.
    StoreBoxes();
    const QString chosen = dialogs.ChooseFileToSave(table.macroFilePath, MacroFilter());
    if (chosen.isEmpty())
        return;
    // A failed write keeps the old file as the macro file, and the changes pending.
    const QString previous = std::exchange(table.macroFilePath, chosen);
    if (SaveMacroFile().IsError())
        table.macroFilePath = previous;
    else
        macrosChanged = false;
}

void frmMacro::closeEvent(QCloseEvent* event) {
    // Stored whatever the answer: No leaves the file as it is, but the shared table keeps the
    // edits. The window closes even when the save fails or its file dialog is cancelled.
    StoreBoxes();
    if (macrosChanged && dialogs.AskYesNo(SaveQuestion(), u"Save Changes"_s))
        mnuSaveClick();
    event->accept();
    emit closed();
}

} // namespace quorvel
