/*
 * Shows the program's name, version, credits, file folder and licence in a small dialog of fixed
 * size. The constructor places each control by hand from design measures in twips, which Px turns
 * into pixels, and no layout moves them later. The controls are children of the dialog and are
 * deleted with it.
 */
#include "frmAbout.h"

#include "AppIcon.h"
#include "Fonts.h"
#include "Twips.h"
#include "game/rules/Version.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace quorvel {
namespace {

// Each row adds 23 pixels: the height is 2625 + 345 + 345 = 3315 twips, or 221 pixels. A row's
// label is 60 twips lower than the row, which leaves a gap of 4 pixels below it.
constexpr int kFolderRowTwips = 345;
constexpr int kLicenceRowTwips = 345;

} // namespace

frmAbout::frmAbout(const QString& programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    // The dialog does not count as a window that keeps the program running once the others are
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("About ") + AppTitle());
    // Rows below the credit text name the folder of the program's files and the licence.
    setFixedSize(Px(5265), Px(2625 + kFolderRowTwips + kLicenceRowTwips));
    move(Px(2340), Px(1935));

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(Px(QRect(240, 240, 540, 540)));
    picIcon->setPixmap(AppIcon().pixmap(Px(540), Px(540)));

    AddLabel("lblTitle", AppTitle(), QRect(960, 240, 3885, 480), WorldsAwayFont(19.5));
    AddLabel("lblVersion", QStringLiteral("Version ") + VersionText(), QRect(960, 960, 3885, 225),
             WorldsAwayFont(9.75));
    AddLabel("lblDescription", QStringLiteral("Quorvel for VZones"), QRect(1080, 1440, 3885, 570),
             WorldsAwayFont(14.25));
    AddLabel("lblDisclaimer", QStringLiteral("Made by the Quorvel team for quiz hosts everywhere."),
             QRect(120, 2280, 4950, 345), font());
    AddFolderLabel(programFolder);
    AddLabel("lblLicence", QStringLiteral("Free software under the GNU GPL, version 3 or later"),
             QRect(120, 2625 + kFolderRowTwips, 4950, kLicenceRowTwips - 60), font());

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Three pixels high from 143, so that the sunken line has its middle at 144, the design's 2160
    // twips.
    line->setGeometry(Px(90), Px(2160) - 1, Px(5160 - 90), 3);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Px(QRect(240, 1080, 540, 465)));
    cmdOK->setDefault(true);
    // Esc closes the dialog as the OK button does.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
}

// The label is made empty first, because its width and font decide how much of the path fits.
void frmAbout::AddFolderLabel(const QString& programFolder) {
    const QString path = QDir::toNativeSeparators(programFolder);
    const QRect place(120, 2625, 4950, kFolderRowTwips - 60);
    const QString prefix = QStringLiteral("Files in ");
    QLabel* label = AddLabel("lblFolder", QString(), place, font());
    const int room = label->width() - label->fontMetrics().horizontalAdvance(prefix);
    // The cut falls in the middle of a long path, so the drive and the last folders stay readable.
    // The tooltip has the path in full.
    label->setText(prefix + label->fontMetrics().elidedText(path, Qt::ElideMiddle, room));
    label->setToolTip(path);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// The font is passed in because the labels differ: callers give font() for the dialog's own.
QLabel* frmAbout::AddLabel(const char* name, const QString& text, QRect twips, const QFont& font) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setGeometry(Px(twips));
    return label;
}

} // namespace quorvel
