/*
 * Checks how macro text turns into posted lines, pauses and prize announcements. Two of the tests
 * hand RunMacro a RecordingRun, which supplies the values and logs each callback in one list, so a
 * single comparison covers both the content and the order of events. RunOf builds the expected
 * list from the posted lines alone. Substitution loops are tested on ExpandMacroLine directly,
 * since there only the resulting text and the prizes flag matter.
 */
#include "macros/RunMacro.h"

#include <QStringList>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps a run as it happens: "busy", each posted line, "pause" after it,
// "prizes" for the prize announcement, "idle".
class RecordingRun : public MacroRun {
public:
    // Public, so that a test can set the values before a run and a derived class can change them
    // during it.
    MacroValues values{u"Quiz Master"_s, 1, 0, 0};
    QStringList events;

    void BeginBusy() override { events << u"busy"_s; }
    void EndBusy() override { events << u"idle"_s; }
    // Hands out a copy, so a change made to values later shows only to a caller that asks again.
    MacroValues Values() const override { return values; }
    void PostLine(const QString& line) override { events << line; }
    void PauseAfterLine() override { events << u"pause"_s; }
    void AnnouncePrizes() override { events << u"prizes"_s; }
};

// The run of a macro that posts these lines, each paced, "prizes" unpaced.
QStringList RunOf(const QStringList& lines) {
    QStringList events{u"busy"_s};
    for (const QString& line : lines) {
        events << line;
        // The word "prizes" in the list stands for the announcement, which is expected without a
        // pause after it.
        if (line != u"prizes")
            events << u"pause"_s;
    }
    return events << u"idle"_s;
}

} // namespace

class tst_RunMacro : public QObject {
    Q_OBJECT

private slots:
    void postsTheExpandedLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint16>("answerMode");
        QTest::addColumn<QStringList>("substitutions");
        QTest::addColumn<QStringList>("posted");

        const QStringList none;
        QTest::newRow("empty macro") << QString() << qint16(1) << none << QStringList{};
        // An empty line in the macro ends the run, wherever it stands; here it comes first, so
        // nothing is posted and only "busy" and "idle" are logged.
        QTest::newRow("starts with a line break")
            << u"\r\nHello"_s << qint16(1) << none << QStringList{};
        QTest::newRow("empty second line")
            << u"One\r\n\r\nNever posted"_s << qint16(1) << none << QStringList{u"One"_s};
        // The break after "Two" closes that line and does not open an empty third one.
        QTest::newRow("final line break adds no line")
            << u"One\r\nTwo\r\n"_s << qint16(1) << none << QStringList{u"One"_s, u"Two"_s};
        QTest::newRow("host in any case")
            << u"%HOST% and %host%, %HoSt%"_s << qint16(1) << none
            << QStringList{u"Quiz Master and Quiz Master, Quiz Master"_s};
        QTest::newRow("first mode")
            << u"Your %mode%"_s << qint16(1) << none << QStringList{u"Your FIRST answer"_s};
        QTest::newRow("last mode")
            << u"Your %Mode%"_s << qint16(2) << none << QStringList{u"Your LAST answer"_s};
        QTest::newRow("flagged mode")
            << u"Your %MODE%"_s << qint16(3) << none
            << QStringList{u"Your LAST answer starting with an EQUAL SIGN (=)"_s};
        QTest::newRow("counts in plain digits")
            << u"%questions% questions, %places% prizes"_s << qint16(1) << none
            << QStringList{u"12 questions, 3 prizes"_s};
        // The code claims its whole line: the announcement takes its place, and the words around
        // it are not posted.
        QTest::newRow("prizes line in the middle")
            << u"Before\r\nWe have %prizes% today\r\nAfter"_s << qint16(1) << none
            << QStringList{u"Before"_s, u"prizes"_s, u"After"_s};
        // Unlike a line that is empty in the macro itself, a line that only expands to nothing is
        // passed over without a post or a pause, and the run goes on.
        QTest::newRow("empty substitution alone is skipped")
            << u"One\r\n%sub4%\r\nTwo"_s << qint16(1) << none << QStringList{u"One"_s, u"Two"_s};
        // Slots count from 0, so the second entry is %sub1%. Its value is expanded in turn, which
        // fills in the host name.
        QTest::newRow("substitution holding the host code")
            << u"%SUB1%"_s << qint16(1) << QStringList{QString(), u"Ask %host% by ESP"_s}
            << QStringList{u"Ask Quiz Master by ESP"_s};
        QTest::newRow("substitution 0 and 9")
            << u"%sub0%-%sub9%"_s << qint16(1)
            << QStringList{u"a"_s, {}, {}, {}, {}, {}, {}, {}, {}, u"z"_s} << QStringList{u"a-z"_s};
        // The first percent sign must not pair up with the one that opens %host%. %sub10% is no
        // code either: it must not be read as slot 1 with something left over.
        QTest::newRow("unknown code and lone percent left as they stand")
            << u"100% sure, %host%! %mood% %sub10% 50%"_s << qint16(1) << none
            << QStringList{u"100% sure, Quiz Master! %mood% %sub10% 50%"_s};
        // A value that is its own code is left standing as text, and the host code behind it is
        // still replaced.
        QTest::newRow("self-referencing substitution ends")
            << u"%sub1% by %host%"_s << qint16(1) << QStringList{QString(), u"%sub1%"_s}
            << QStringList{u"%sub1% by Quiz Master"_s};
    }

    void postsTheExpandedLines() {
        QFETCH(QString, text);
        QFETCH(qint16, answerMode);
        QFETCH(QStringList, substitutions);
        QFETCH(QStringList, posted);
        RecordingRun run;
        run.values.answerMode = answerMode;
        // Set for each row, though only the row with the count codes shows them.
        run.values.questionCount = 12;
        run.values.placeCount = 3;
        // Slots beyond the end of the row's list keep their default value.
        for (qsizetype slot = 0; slot < substitutions.size(); ++slot)
            run.values.substitutions[slot] = substitutions[slot];

        RunMacro(text, run);

        QCOMPARE(run.events, RunOf(posted));
    }

    // Values that bring their codes back stop within a few thousand
    // characters, and the codes behind them still get their values.
    void substitutionLoopsEnd_data() {
        QTest::addColumn<QString>("sub1");
        QTest::addColumn<QString>("sub2");
        QTest::addColumn<QString>("start");
        // Which of the two codes is left depends on where expansion stops, so only their common
        // beginning is checked.
        QTest::newRow("holding each other") << u"%sub2%"_s << u"%sub1%"_s << u"%sub"_s;
        // Each round puts another "ab" in front of the code: ab%sub1%, then abab%sub1%, and so on
        // until expansion stops.
        QTest::newRow("growing") << u"ab%sub1%"_s << QString() << u"abab"_s;
    }

    void substitutionLoopsEnd() {
        QFETCH(QString, sub1);
        QFETCH(QString, sub2);
        QFETCH(QString, start);
        MacroValues values{u"Quiz Master"_s};
        values.substitutions[1] = sub1;
        values.substitutions[2] = sub2;

        const ExpandedLine line = ExpandMacroLine(u"%sub1% %host% %mode%"_s, values);

        QVERIFY(!line.announcesPrizes);
        QVERIFY(line.text.size() < 5000);
        QVERIFY2(line.text.startsWith(start), qPrintable(line.text));
        // The leading percent sign closes the code that was left unexpanded; the host and mode
        // codes after it must have been replaced all the same.
        QVERIFY2(line.text.endsWith(u"% Quiz Master FIRST answer"_s), qPrintable(line.text));
    }

    void valuesAreReadForEachLine() {
        // Changes the host name after the first line's pause. The second line shows the new name
        // only if RunMacro asks for the values again and does not keep those it began with.
        class ChangingHost : public RecordingRun {
            void PauseAfterLine() override {
                RecordingRun::PauseAfterLine();
                values.hostName = u"Late Host"_s;
            }
        } run;

        RunMacro(u"%host%\r\n%host%"_s, run);

        QCOMPARE(run.events, RunOf({u"Quiz Master"_s, u"Late Host"_s}));
    }
};

QTEST_GUILESS_MAIN(tst_RunMacro)
#include "tst_RunMacro.moc"
