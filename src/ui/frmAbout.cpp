/*
 * Shows the program's title, version and credits in a fixed-size dialog. The constructor places
 * everything from twip measures through Px, with AddLabel making the four centred texts. The OK
 * button and Esc both end in hiding the dialog rather than deleting it, so one instance can be
 * shown again.
 */
#include "frmAbout.h"

#include "Fonts.h"
#include "Twips.h"
#include "game/Version.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace quorvel {
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    // Closing this dialog must not count as closing the application's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("About ") + AppTitle());
    setFixedSize(Px(5265), Px(2625));
    // An explicit place also stops Qt from centring the dialog over its parent when it is first
    // shown.
    move(Px(2340), Px(1935));

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(Px(QRect(240, 240, 540, 540)));
    picIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));

    AddLabel("lblTitle", AppTitle(), QRect(960, 240, 3885, 480), WorldsAwayFont(19.5));
    AddLabel("lblVersion", QStringLiteral("Version ") + VersionText(), QRect(960, 960, 3885, 225),
             WorldsAwayFont(9.75));
    AddLabel("lblDescription", QStringLiteral("Quorvel for VZones"), QRect(1080, 1440, 3885, 570),
             WorldsAwayFont(14.25));
    AddLabel("lblDisclaimer", QStringLiteral("Made by the Quorvel team for quiz hosts everywhere."),
             QRect(120, 2280, 4950, 345), font());

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The frame is three pixels high and starts one pixel above twip 2160, so the etched line is
    // centred there. It runs from twip 90 to 5160.
    line->setGeometry(Px(90), Px(2160) - 1, Px(5160 - 90), 3);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Px(QRect(240, 1080, 540, 465)));
    // As the default button it also answers Enter.
    cmdOK->setDefault(true);
    // Esc closes the dialog as the OK button does.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
}

// The label belongs to the dialog, which deletes it; callers may ignore the returned pointer.
QLabel* frmAbout::AddLabel(const char* name, const QString& text, QRect twips, const QFont& font) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setGeometry(Px(twips));
    return label;
}

} // namespace quorvel
