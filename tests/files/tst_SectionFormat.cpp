/*
 * Checks the text layer beneath the section files: turning text into numbers and flags, writing
 * numbers, matching headers, and cutting bytes into lines and joining them again. Most tests are
 * tables whose rows name one edge case each. A read reports its outcome as an error number, with 0
 * for success, 6 for overflow and 13 for a type mismatch. A failed read must leave its target as
 * it was, which several tests prove by giving the target a known value first.
 */
#include "files/DecimalNumber.h"
#include "files/LineReader.h"
#include "files/LineWriter.h"
#include "files/SectionFormat.h"

#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

class TestSectionFormat : public QObject {
    Q_OBJECT

private slots:
    void decimalParts_data();
    void decimalParts();
    void numbers_data();
    void numbers();
    void trueFalse_data();
    void trueFalse();
    void numberText_data();
    void numberText();
    void numbersReadBackAsWritten();
    void headersMatchInAnyCase_data();
    void headersMatchInAnyCase();
    void lines_data();
    void lines();
    void readingPastTheEndFails();
    void writerEndsEveryLineWithCrLfInWindows1252();
};

// Sign, digits ahead of and behind the point, and what is left, "none"
// when no number starts the text.
void TestSectionFormat::decimalParts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");

    // Spaces ahead of the number are skipped, but the one behind it stays in the rest, so it is up
    // to the caller whether trailing text is acceptable.
    QTest::newRow("spaces ahead and behind")
        << u"  7 "_s << QStringList{u"+"_s, u"7"_s, {}, u" "_s};
    QTest::newRow("all parts") << u"-12.50x"_s << QStringList{u"-"_s, u"12"_s, u"50"_s, u"x"_s};
    QTest::newRow("fraction only") << u"+.5 rest"_s << QStringList{u"+"_s, {}, u"5"_s, u" rest"_s};
    // The point belongs to the number even with no digits behind it, so the rest starts at the
    // comma.
    QTest::newRow("point taken, comma left")
        << u"4.,2"_s << QStringList{u"+"_s, u"4"_s, {}, u",2"_s};
    QTest::newRow("space behind the sign") << u"- 1"_s << QStringList{u"none"_s};
    QTest::newRow("point alone") << u"."_s << QStringList{u"none"_s};
    QTest::newRow("tab ahead") << u"\t1"_s << QStringList{u"none"_s};
    QTest::newRow("word") << u"x1"_s << QStringList{u"none"_s};
}

void TestSectionFormat::decimalParts() {
    QFETCH(QString, text);
    QFETCH(QStringList, parts);

    const std::optional<DecimalNumber> number = ReadDecimalNumber(text);
    // Puts the result into one list, so that a missing number and a wrong part both show up in a
    // single comparison.
    const QStringList read =
        number ? QStringList{number->negative ? u"-"_s : u"+"_s, number->whole.toString(),
                             number->fraction.toString(), number->rest.toString()}
               : QStringList{u"none"_s};
    QCOMPARE(read, parts);
}

void TestSectionFormat::numbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error"); // 0 when the read succeeds
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << u"2"_s << 0 << 2;
    QTest::newRow("as written") << u" 2 "_s << 0 << 2;
    QTest::newRow("negative as written") << u"-15 "_s << 0 << -15;
    QTest::newRow("plus sign") << u"+7"_s << 0 << 7;
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    // Rounding halves up would break the first, rounding them down the second.
    QTest::newRow("half to even, down") << u"2.5"_s << 0 << 2;
    QTest::newRow("half to even, up") << u"3.5"_s << 0 << 4;
    QTest::newRow("negative half") << u"-2.5"_s << 0 << -2;
    // Any digit beyond the half decides the matter, so 2.51 goes up to 3 although 2.5 goes down;
    // zeros behind the 5, as in 2.5000, leave it an exact half.
    QTest::newRow("above half") << u"2.51"_s << 0 << 3;
    QTest::newRow("below half") << u"2.49"_s << 0 << 2;
    QTest::newRow("half with zeros") << u"2.5000"_s << 0 << 2;
    QTest::newRow("fraction only") << u".7"_s << 0 << 1;
    QTest::newRow("point without fraction") << u"4."_s << 0 << 4;
    // The length of the text isn't what overflows; leading zeros add nothing to the value.
    QTest::newRow("leading zeros") << u"00000000000012"_s << 0 << 12;
    QTest::newRow("top of range") << u"32767"_s << 0 << 32767;
    QTest::newRow("bottom of range") << u"-32768"_s << 0 << -32768;
    // The range applies to the rounded value. -32768.5 rounds to the even -32768 and fits, while
    // 32767.5 rounds to the even 32768 and overflows.
    QTest::newRow("rounds into range") << u"-32768.5"_s << 0 << -32768;
    QTest::newRow("one too many") << u"32768"_s << 6 << 0;
    QTest::newRow("rounds out of range") << u"32767.5"_s << 6 << 0;
    QTest::newRow("below range") << u"-32769"_s << 6 << 0;
    QTest::newRow("huge") << u"99999999999999999999999999"_s << 6 << 0;
    QTest::newRow("empty") << QString() << 13 << 0;
    QTest::newRow("spaces only") << u"   "_s << 13 << 0;
    QTest::newRow("sign only") << u"-"_s << 13 << 0;
    QTest::newRow("point only") << u"."_s << 13 << 0;
    QTest::newRow("word") << u"two"_s << 13 << 0;
    // A caller that strips one character too few ahead of the value gets a type mismatch here, not
    // a number.
    QTest::newRow("separator left in") << u"=2"_s << 13 << 0;
    QTest::newRow("space inside") << u"1 2"_s << 13 << 0;
    QTest::newRow("trailing junk") << u"2x"_s << 13 << 0;
    // Only spaces are passed over around a number; a tab makes the text a mismatch.
    QTest::newRow("tab around") << u"\t2"_s << 13 << 0;
}

void TestSectionFormat::numbers() {
    QFETCH(QString, text);
    QFETCH(int, error);
    QFETCH(int, value);

    // 99 is the value of no row, so it shows both that a success stores its result and that a
    // failure stores nothing.
    qint16 read = 99;
    const FileError result = ReadNumber(text, read);
    QCOMPARE(result.number, error);
    QCOMPARE(int(read), error == 0 ? value : 99);
}

void TestSectionFormat::trueFalse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("flag");

    QTest::newRow("True") << u"True"_s << 0 << -1;
    QTest::newRow("true") << u"true"_s << 0 << -1;
    QTest::newRow("TRUE") << u"TRUE"_s << 0 << -1;
    QTest::newRow("False") << u"False"_s << 0 << 0;
    QTest::newRow("fAlSe") << u"fAlSe"_s << 0 << 0;
    QTest::newRow("-1") << u"-1"_s << 0 << -1;
    QTest::newRow("0") << u"0"_s << 0 << 0;
    QTest::newRow("written zero") << u" 0 "_s << 0 << 0;
    // Every number but zero means true. 0.1 isn't rounded to 0 first, and 70000 isn't held to the
    // 16-bit range that ReadNumber enforces.
    QTest::newRow("any other number") << u"5"_s << 0 << -1;
    QTest::newRow("small fraction") << u"0.1"_s << 0 << -1;
    QTest::newRow("beyond 16 bits") << u"70000"_s << 0 << -1;
    QTest::newRow("yes") << u"yes"_s << 13 << 0;
    QTest::newRow("empty") << QString() << 13 << 0;
    QTest::newRow("longer word") << u"Trueish"_s << 13 << 0;
}

void TestSectionFormat::trueFalse() {
    QFETCH(QString, text);
    QFETCH(int, error);
    QFETCH(int, flag);

    // Running each row from both start values rules out a pass by luck: a success must set the
    // flag whatever it held, and a failure must leave either value alone.
    for (const bool before : {false, true}) {
        bool read = before;
        QCOMPARE(ReadTrueFalse(text, read).number, error);
        QCOMPARE(read, error == 0 ? flag == -1 : before);
    }
}

void TestSectionFormat::numberText_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    // A number without a minus has a space in the sign's place, and each number is followed by one
    // space. 2 gives " 2 " and -300 gives "-300 ".
    QTest::newRow("zero") << 0 << u" 0 "_s;
    QTest::newRow("positive") << 2 << u" 2 "_s;
    QTest::newRow("negative") << -300 << u"-300 "_s;
    QTest::newRow("top") << 32767 << u" 32767 "_s;
    QTest::newRow("bottom") << -32768 << u"-32768 "_s;
}

void TestSectionFormat::numberText() {
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText(qint16(value)), text);
}

void TestSectionFormat::numbersReadBackAsWritten() {
    // The counter is an int because a qint16 can't go past 32767, so the loop condition would
    // never turn false.
    for (int value = -32768; value <= 32767; ++value) {
        qint16 read = 0;
        QVERIFY(!ReadNumber(NumberText(qint16(value)), read).IsError());
        QCOMPARE(int(read), value);
    }
}

void TestSectionFormat::headersMatchInAnyCase_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("matches");

    QTest::newRow("written") << u"[Settings]"_s << true;
    QTest::newRow("capitals") << u"[SETTINGS]"_s << true;
    QTest::newRow("more text behind") << u"[settings] old"_s << true;
    // The closing bracket is part of the header, so a line that stops short of it doesn't match.
    QTest::newRow("too short") << u"[settings"_s << false;
    QTest::newRow("space in front") << u" [settings]"_s << false;
    // Ignoring case doesn't mean ignoring accents: the line has the right length, but its accented
    // letter is no form of e.
    QTest::newRow("accented lookalike") << u"[s\u00C9ttings]"_s << false;
}

void TestSectionFormat::headersMatchInAnyCase() {
    QFETCH(QString, line);
    QFETCH(bool, matches);
    QCOMPARE(BeginsWith(line, u"[settings]"), matches);
}

void TestSectionFormat::lines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << "a\r\nb\r\n"_ba << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lone LF") << "a\nb\n"_ba << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("last line without end") << "a\r\nb"_ba << QStringList{u"a"_s, u"b"_s};
    // An empty line is a line of its own, but the line end that closes the last line doesn't start
    // another.
    QTest::newRow("empty lines") << "\r\n\r\nx\r\n"_ba << QStringList{QString(), QString(), u"x"_s};
    // LF ends a line and takes at most one CR with it. Of the three CRs here, the one next to the
    // LF goes and the other two stay in the text.
    QTest::newRow("lone CR stays") << "a\rb\r\r\n"_ba << QStringList{u"a\rb\r"_s};
    QTest::newRow("nothing trimmed") << "  a \t\r\n"_ba << QStringList{u"  a \t"_s};
    QTest::newRow("Windows-1252") << "\x80\xB0\xE9\r\n"_ba << QStringList{u"\u20AC\u00B0\u00E9"_s};
}

void TestSectionFormat::lines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    LineReader in(bytes);
    QStringList read;
    // AtEnd has to be asked before each read, since a read at the end is an error and not an empty
    // line.
    while (!in.AtEnd()) {
        QString line;
        QVERIFY(!in.ReadLine(line).IsError());
        read << line;
    }
    QCOMPARE(read, lines);
}

void TestSectionFormat::readingPastTheEndFails() {
    LineReader in("only\r\n"_ba);
    QString line;
    QVERIFY(!in.ReadLine(line).IsError());
    // The closing CR LF leaves no empty last line to read, so the second read fails, and the text
    // of the first stays in place.
    QCOMPARE(in.ReadLine(line), FileError::InputPastEnd());
    QCOMPARE(line, u"only"_s);
}

void TestSectionFormat::writerEndsEveryLineWithCrLfInWindows1252() {
    LineWriter out;
    out.WriteLine(u"[Caf\u00E9]");
    out.WriteLine(u"");
    out.WriteLine(u"\u20AC \u00B9");
    // The euro sign becomes the single byte 0x80, which a Latin-1 conversion couldn't produce, and
    // the empty text still yields its CR LF.
    QCOMPARE(out.Bytes(), "[Caf\xE9]\r\n\r\n\x80 \xB9\r\n"_ba);
}

QTEST_GUILESS_MAIN(TestSectionFormat)
#include "tst_SectionFormat.moc"
