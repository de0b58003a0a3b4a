/*
 * Checks how scores are turned into text and how numbers in the log are written and read back.
 * ScoreText gives the form with a leading zero, while LogSingleItem gives the log's form with a
 * place for the sign and a space behind. ReadLogNumber takes the log's form, and the last test
 * joins writer and reader in a round trip. All of it runs under a German default locale, so that a
 * dependence on the user's locale would show.
 */
#include "game/log/LogNumber.h"
#include "game/rules/ScoreText.h"

#include <QLocale>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests. German writes a decimal comma, so code that used the
    // default locale would give "3,1" where "3.1" is expected.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German)); }

    void scoreText_data() {
        QTest::addColumn<float>("score");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 3.0f << u"3"_s;
        QTest::newRow("tenth") << 3.1f << u"3.1"_s;
        QTest::newRow("below one") << 0.1f << u"0.1"_s;
        QTest::newRow("zero") << 0.0f << u"0"_s;
        // The sign of a negative zero must not reach the text as "-0".
        QTest::newRow("negative zero") << -0.0f << u"0"_s;
        QTest::newRow("negative") << -0.1f << u"-0.1"_s;
        // The sum is made in double and then narrowed. It lies slightly above 3, and narrowing
        // rounds it to exactly 3.
        QTest::newRow("2.9 + 0.1") << float(double(2.9f) + double(0.1f)) << u"3"_s;
        QTest::newRow("tenths summed") << (0.1f + 0.1f + 0.1f) << u"0.3"_s;
        QTest::newRow("hundreds") << 120.0f << u"120"_s;
        QTest::newRow("seven digits") << 1234.5f << u"1234.5"_s;
        // Seven significant digits are kept, wherever the point stands: 12.345678 becomes
        // 12.34568, and 12345678 becomes 12345680 with a zero holding the last place.
        QTest::newRow("rounded to seven") << 12.345678f << u"12.34568"_s;
        QTest::newRow("large, no exponent") << 12345678.0f << u"12345680"_s;
        QTest::newRow("small, no exponent") << 0.00001f << u"0.00001"_s;
    }
    void scoreText() {
        QFETCH(float, score);
        QFETCH(QString, text);
        QCOMPARE(ScoreText(score), text);
    }

    // The first character is a minus or a space, and a space closes the item. The zero ahead of
    // the point is left out, so 0.1 becomes " .1 ", but zero itself keeps its digit.
    void singleItem_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("item");
        QTest::newRow("tenth") << 0.1f << u" .1 "_s;
        QTest::newRow("zero") << 0.0f << u" 0 "_s;
        QTest::newRow("whole") << 12.0f << u" 12 "_s;
        QTest::newRow("with tenth") << 2.1f << u" 2.1 "_s;
        QTest::newRow("negative half") << -0.5f << u"-.5 "_s;
        QTest::newRow("negative") << -3.5f << u"-3.5 "_s;
    }
    void singleItem() {
        QFETCH(float, value);
        QFETCH(QString, item);
        QCOMPARE(LogSingleItem(value), item);
    }

    // NaN stands for "no number".
    void readNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // QCOMPARE treats two NaN doubles as equal, unlike the == operator, so one column can hold
        // both numbers and "no number".
        const double none = qQNaN();
        QTest::newRow("item") << u" 12 "_s << 12.0;
        QTest::newRow("no zero ahead") << u" .1 "_s << 0.1;
        QTest::newRow("negative") << u"-.5 "_s << -0.5;
        QTest::newRow("text behind") << u"3 abc"_s << 3.0;
        QTest::newRow("point behind") << u"4."_s << 4.0;
        QTest::newRow("comma is no point") << u"2,5"_s << 2.0;
        QTest::newRow("empty") << QString() << none;
        QTest::newRow("no number") << u"abc"_s << none;
        QTest::newRow("sign alone") << u"-"_s << none;
        QTest::newRow("point alone") << u" . "_s << none;
        // Four hundred nines exceed the range of a double, and the reader must report no number
        // instead of infinity.
        QTest::newRow("too large") << QString(400, u'9') << none;
    }
    void readNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ReadLogNumber(text).value_or(qQNaN()), value);
    }

    // What the log writes, the reader takes back as the same single value.
    void singleItemReadsBack_data() {
        QTest::addColumn<float>("value");
        QTest::newRow("tenth") << 0.1f;
        QTest::newRow("sum") << float(double(5.0f) + double(0.1f));
        QTest::newRow("negative") << -0.5f;
        QTest::newRow("hundreds") << 317.3f;
    }
    // The text holds few digits, so the double read from it is not the widened original. Narrowing
    // to float brings both to the same type before they are compared. The fallback of -1 equals
    // none of the rows, so a failed read cannot pass.
    void singleItemReadsBack() {
        QFETCH(float, value);
        QCOMPARE(float(ReadLogNumber(LogSingleItem(value)).value_or(-1.0)), value);
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_NumberText.moc"
