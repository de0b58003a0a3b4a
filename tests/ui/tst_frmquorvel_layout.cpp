/*
 * Shows the main window on top of a game loaded from a folder and measures it: its opening size,
 * how extra room is shared out, the size kept between runs, and where a text that is cut off can
 * still be read in full. Each test works on the window that init has shown, and a test that needs
 * a second run calls OpenWindow, which builds a new window over the same folder. Most expected
 * sizes come from measurements taken earlier in the same test, so that they hold for other fonts
 * and styles.
 */
#include "support/FakePluginLibrary.h"
#include "support/HostRig.h"
#include "support/TestFiles.h"

#include "files/WindowSizeFile.h"
#include "ui/connect/ClientSetup.h"
#include "ui/main/MainControls.h"
#include "ui/main/frmQuorvel.h"
#include "ui/shared/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTextCursor>

#include <map>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTitle = u"Quorvel V3.0.0"_s;
// Has to be too wide for the banner at the opening width, yet fit once the window is 400 pixels
// wider; the banner test has a row for each case.
const QString kLongWarning = u"The chat client did not take the request for the chat text."_s;

// The designed controls: those on the form and those in its frames.
std::map<QString, QWidget*> DesignedControls(QWidget* form) {
    std::map<QString, QWidget*> controls;
    // Only direct children are taken, so that the inner parts of a control, such as the viewport
    // of a text box, stay out of the map.
    for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls[control->objectName()] = control;
        // The name is tested too because labels and scrolling boxes also derive from QFrame, and
        // their inner widgets would otherwise be collected.
        if (qobject_cast<QFrame*>(control) && control->objectName().startsWith(u"Frame"_s))
            for (QWidget* inner : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                controls[inner->objectName()] = inner;
    }
    return controls;
}

// A wrapped label shows all its lines only if it is at least as high as its text needs at its
// present width.
bool Whole(const QLabel* line) {
    return line->height() >= line->heightForWidth(line->width());
}

} // namespace

class tst_frmQuorvelLayout : public QObject, public HostRig {
    Q_OBJECT

    FakePluginLibrary library;
    // The game attached to this window is held by the base class, which is destroyed after this
    // member. The game is therefore reset by hand before the window goes.
    std::unique_ptr<frmQuorvel> window;

    template <class Widget = QWidget> Widget* Named(const QString& name) {
        return window->findChild<Widget*>(name);
    }

    QString SizeFilePath() const { return WindowSizeFilePath(folder->path()); }
    QString SettingsPath() const { return folder->filePath(u"quorvel.ini"_s); }

    // A failed check here leaves only this helper. After a failure inside init Qt Test skips the
    // test function, but a test that called OpenWindow runs on.
    void ShowLoaded() {
        window->Attach(*game);
        QCOMPARE(game->Load(), GameHost::LoadResult::Running);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // The program started again over the same folder.
    void OpenWindow() {
        // The game goes first because the assignment below destroys the window it is attached to.
        game.reset();
        window = std::make_unique<frmQuorvel>();
        NewGame(*window, folder->path());
        ShowLoaded();
    }

private slots:
    // Runs before each data row as well, so a resize or a planted text never reaches the next row.
    void init() {
        library = FakePluginLibrary{};
        window = std::make_unique<frmQuorvel>();
        Build(library, *window);
        ShowLoaded();
    }
    void cleanup() {
        game.reset();
        window.reset();
    }

    // A point size of 0 leaves that font as the desktop has it.
    void opensAtTheSmallestWidthWithEveryMenuAndTheTitleWhole_data() {
        QTest::addColumn<qreal>("desktopPoints");
        QTest::addColumn<qreal>("titlePoints");
        QTest::newRow("desktop fonts") << 0.0 << 0.0;
        QTest::newRow("large desktop font") << 15.0 << 0.0;
        QTest::newRow("large title bar font") << 0.0 << 20.0;
    }
    void opensAtTheSmallestWidthWithEveryMenuAndTheTitleWhole() {
        QFETCH(qreal, desktopPoints);
        QFETCH(qreal, titlePoints);
        const QFont desktop = QApplication::font();
        const QFont titleBar = QApplication::font("QMdiSubWindowTitleBar");
        // Application fonts outlive the test, and a failed check returns early. Without the guard
        // the later tests would be measured with the large font.
        const auto restore = qScopeGuard([desktop, titleBar] {
            QApplication::setFont(desktop);
            QApplication::setFont(titleBar, "QMdiSubWindowTitleBar");
        });
        if (desktopPoints > 0 || titlePoints > 0) {
            QFont large = desktop;
            large.setPointSizeF(desktopPoints > 0 ? desktopPoints : titlePoints);
            // A null class name sets the font for the whole application; the third row changes the
            // title bar font alone.
            QApplication::setFont(large, desktopPoints > 0 ? nullptr : "QMdiSubWindowTitleBar");
            // The window from init was opened under the old fonts, so a new one has to be opened
            // under the large one.
            OpenWindow();
        }
        QMenuBar* bar = window->menuBar();
        // This is the object name Qt gives the button that appears when menus do not fit in the
        // bar. The null check makes the test fail, not pass unnoticed, if no such button is found.
        auto* overflow = bar->findChild<QWidget*>(u"qt_menubar_ext_button"_s);
        QVERIFY(overflow && !overflow->isVisible());
        for (QAction* menu : bar->actions())
            QVERIFY2(bar->rect().contains(bar->actionGeometry(menu)), qPrintable(menu->text()));

        QCOMPARE(window->windowTitle(), kTitle);
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        // Room for the title bar buttons is taken as four squares of the title bar's height.
        const int buttons = 4 * window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        // elidedText returns the text unchanged only if it fits in the width given.
        QCOMPARE(
            QFontMetrics(titleFont).elidedText(kTitle, Qt::ElideMiddle, window->width() - buttons),
            kTitle);

        // The designed width is a lower bound only, since larger fonts may need more.
        QVERIFY(window->width() >= Px(kMainFormTwips.width()));
        QCOMPARE(window->size(), window->minimumSize());
    }

    void growingGivesTheRoomToQuestionBannerStatusLineAndPlayerList() {
        // The two amounts differ, so a control that grew in the wrong direction cannot pass by
        // chance.
        const QSize extra(120, 90);
        const std::map<QString, QWidget*> controls = DesignedControls(window->centralWidget());
        std::map<QString, QRect> opened;
        for (const auto& [name, control] : controls)
            opened[name] = control->geometry();
        // At the opening size the buttons stand exactly where the design puts them, converted from
        // twips. A name missing from the map yields an empty rectangle, which fails the
        // comparison.
        for (const ButtonDesign& design : kMainButtons)
            QCOMPARE(opened[design.name.toString()], Px(design.twips));
        const int barWidth = window->menuBar()->width();
        const int statusWidth = window->statusBar()->width();

        window->resize(window->size() + extra);
        QApplication::processEvents();

        for (const auto& [name, control] : controls) {
            // Each control is expected where it opened unless it is named below: two boxes get 120
            // pixels more width, the list 90 more height, and three buttons move down by 90.
            QRect expected = opened[name];
            if (name == u"Text3"_s || name == u"Text1"_s)
                expected.setWidth(expected.width() + extra.width());
            else if (name == u"List1"_s)
                expected.setHeight(expected.height() + extra.height());
            else if (name == u"cmdRemoveBtn"_s || name == u"cmdAddBtn"_s ||
                     name == u"cmdScoresBtn"_s)
                expected.translate(0, extra.height());
            QCOMPARE(control->geometry(), expected);
        }
        QCOMPARE(window->menuBar()->width(), barWidth + extra.width());
        QCOMPARE(window->statusBar()->width(), statusWidth + extra.width());
    }

    void sizeIsKeptInAFileOfItsOwn() {
        const QSize opening = window->size();
        window->Unload();
        const QByteArray settings = ReadFile(SettingsPath());
        // Makes sure there is real content, so that the later comparison does not merely match two
        // empty results.
        QVERIFY(settings.startsWith("[Settings]\r\n"));

        OpenWindow();
        QCOMPARE(window->size(), opening);
        const QSize grown = opening + QSize(120, 90);
        window->resize(grown);
        window->Unload();
        // A changed window size must leave the settings file the same, byte for byte.
        QCOMPARE(ReadFile(SettingsPath()), settings);
        // The size is stored in twips, 15 to the pixel: 120 more pixels of width add 1800 to the
        // stored number.
        QCOMPARE(ReadWindowSize(folder->path()), std::optional<QSize>(grown * 15));

        OpenWindow();
        QCOMPARE(window->size(), grown);
    }

    // 15 twips are a single pixel, and 32767 are about 2184 pixels. In the broken row the height
    // is a readable 600 pixels, yet the window is still expected at its opening size in both
    // directions.
    void aSizeOutsideItsBoundsOpensWithinThem_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("smallest");
        QTest::newRow("smaller than the smallest")
            << "[Window]\r\nWidth= 15 \r\nHeight= 15 \r\n"_ba << true;
        QTest::newRow("broken") << "[Window]\r\nWidth=wide\r\nHeight= 9000 \r\n"_ba << true;
        QTest::newRow("larger than the screen")
            << "[Window]\r\nWidth= 32767 \r\nHeight= 32767 \r\n"_ba << false;
    }
    void aSizeOutsideItsBoundsOpensWithinThem() {
        QFETCH(QByteArray, file);
        QFETCH(bool, smallest);
        const QSize opening = window->size();
        WriteFile(SizeFilePath(), file);
        // Opens the new window without calling Unload on the old one, so the file written above is
        // there to be read.
        OpenWindow();
        // The upper bound compares sizes alone: both rectangles start at the origin, so the
        // window's position on the screen plays no part.
        if (smallest)
            QCOMPARE(window->size(), opening);
        else
            QVERIFY(QRect(QPoint(), window->screen()->availableGeometry().size())
                        .contains(QRect(QPoint(), window->size())));
    }

    void aQuestionReadsWholeWhereItFits_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("whole");
        QTest::newRow("sixty characters")
            << u"Which river flows through Paris, Rouen and the town of Le Havre?"_s << true;
        // Twelve times 23 characters and a question mark make 277 characters, more than the box
        // can show.
        QTest::newRow("a long paragraph")
            << QString(u"Name the year in which "_s.repeated(12) + u"?"_s) << false;
    }
    void aQuestionReadsWholeWhereItFits() {
        QFETCH(QString, question);
        QFETCH(bool, whole);
        window->SetText(TextBox::Text1, question);
        QApplication::processEvents();
        auto* box = Named<QPlainTextEdit>(u"Text1"_s);
        // The text is whole if both its first and last positions lie inside the viewport. Separate
        // cursors are used so that the box's own cursor does not move and scroll the text.
        QTextCursor end(box->document());
        end.movePosition(QTextCursor::End);
        QTextCursor start(box->document());
        const QRect view = box->viewport()->rect();
        QCOMPARE(view.contains(box->cursorRect(start)) && view.contains(box->cursorRect(end)),
                 whole);
        QCOMPARE(box->toolTip(), whole ? QString() : question);
    }

    void aCutBannerTextStandsWholeInItsTooltipAndTheStatusLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widenedBy");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << u"Load Questions"_s << 0 << false;
        QTest::newRow("a long warning") << kLongWarning << 0 << true;
        // The text is set before the window grows, so this row also checks that tooltip and
        // warning are withdrawn on a resize.
        QTest::newRow("the window widened") << kLongWarning << 400 << false;
    }
    void aCutBannerTextStandsWholeInItsTooltipAndTheStatusLine() {
        QFETCH(QString, text);
        QFETCH(int, widenedBy);
        QFETCH(bool, cut);
        auto* banner = Named<QLineEdit>(u"Text3"_s);
        auto* warning = Named<QLabel>(u"lblWarning"_s);
        window->SetText(TextBox::Text3, text);
        window->resize(window->size() + QSize(widenedBy, 0));
        QApplication::processEvents();

        // Checks the row itself first: the text really is, or is not, wider than the banner with
        // the font in use.
        QCOMPARE(banner->fontMetrics().horizontalAdvance(text) > banner->width(), cut);
        QCOMPARE(window->Text(TextBox::Text3), text);
        // With the cursor at the start, a cut text shows its beginning and not its end.
        QCOMPARE(banner->cursorPosition(), 0);
        QCOMPARE(banner->toolTip(), cut ? text : QString());
        QCOMPARE(warning->isVisible(), cut);
        if (cut) {
            QCOMPARE(warning->text(), text);
            QVERIFY(Whole(warning));
        }
    }

    void theStatusLineShowsEveryLineOfTheConnection_data() {
        QTest::addColumn<QString>("status");
        QTest::newRow("one line") << u"Rehearsal Room"_s;
        QTest::newRow("many lines")
            << u"IRC: connected to irc.example.net as QuizHost in #quorvel, after the server "
               "refused the first name and Quorvel came back as QuizHost_ a moment later"_s;
    }
    void theStatusLineShowsEveryLineOfTheConnection() {
        QFETCH(QString, status);
        // The note is registered before it is shown, and the long banner warning is up as well, so
        // both labels compete for room in the status line.
        window->Notes().Add(kConnectionNote);
        window->SetText(TextBox::Text3, kLongWarning);
        window->Notes().Show(kConnectionNote, status);
        QApplication::processEvents();
        auto* connection = Named<QLabel>(u"lblConnection"_s);
        QVERIFY(Whole(connection));
        // Holds for the one-line status too: room for three lines is kept however short the text
        // is.
        QVERIFY(connection->height() >= 3 * connection->fontMetrics().lineSpacing());
        QVERIFY(Whole(Named<QLabel>(u"lblWarning"_s)));
        // The label's position is relative to its parent, so it is mapped to the window before the
        // two are compared.
        QVERIFY(window->rect().contains(
            QRect(connection->mapTo(window.get(), QPoint()), connection->size())));
    }
};

QTEST_MAIN(tst_frmQuorvelLayout)
#include "tst_frmquorvel_layout.moc"
