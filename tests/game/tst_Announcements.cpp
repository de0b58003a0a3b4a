/*
 * Checks the lines posted when a question is asked and those posted at the start, comparing whole
 * string lists, so order, spacing and punctuation count as much as wording. The data rows feed one
 * shared test body, while the start lines are built from a fixed host and the default credit and
 * contact texts. No state passes between the tests.
 */
#include "game/model/GameState.h"
#include "game/rules/Announcements.h"

#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

class TestAnnouncements : public QObject {
    Q_OBJECT

private slots:
    // Just the rule and the header vary between rows: mode picks the rule, firstAsking the header.
    void askLines_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("firstAsking");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("header");
        QTest::newRow("first ESP") << 1 << true << u"Only your FIRST answer will be counted."_s
                                   << u"+++  Question Number 12  +++"_s;
        QTest::newRow("last ESP") << 2 << true << u"Your LAST answer will be counted."_s
                                  << u"+++  Question Number 12  +++"_s;
        QTest::newRow("flagged") << 3 << true << u"Put an EQUAL SIGN (=) in front of your answer."_s
                                 << u"+++  Question Number 12  +++"_s;
        // Mode 0 is none of the three above, yet it ends in the same rule as mode 3.
        QTest::newRow("any other mode reads as flagged")
            << 0 << true << u"Put an EQUAL SIGN (=) in front of your answer."_s
            << u"+++  Question Number 12  +++"_s;
        // Differs from the row for mode 2 in firstAsking alone, so the header changes and the rule
        // must not.
        QTest::newRow("repeat") << 2 << false << u"Your LAST answer will be counted."_s
                                << u"---  Repeating Number 12  ---"_s;
    }
    void askLines() {
        QFETCH(int, mode);
        QFETCH(bool, firstAsking);
        QFETCH(QString, rule);
        QFETCH(QString, header);
        QCOMPARE(AskLines(AnswerModeOf(qint16(mode)), firstAsking, 12, u"What is blue?"_s,
                          u"Mary Ann"_s),
                 (QStringList{rule, header, u"What is blue?"_s, u"-o-o-o-o-o-"_s,
                              u"ESP your answer to Mary Ann"_s}));
    }

    void startLines() {
        QCOMPARE(StartLines(u"Mary Ann"_s, DefaultCreditText(), DefaultContactAddress()),
                 (QStringList{u"****   Welcome to Bexmoor Quorvel   ****"_s,
                              u"****   Quorvel Version 3.0.0 by the Quorvel team   ****"_s,
                              u"****  Inquiries - mailto: quorvel@example.org  ****"_s,
                              u"I'm your host, Mary Ann"_s}));
    }
};

QTEST_GUILESS_MAIN(TestAnnouncements)
#include "tst_Announcements.moc"
