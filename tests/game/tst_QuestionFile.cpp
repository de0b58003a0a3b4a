/*
 * Checks ReadQuestionFile on real files in a temporary folder: how bytes are split into lines, how
 * the encoding is chosen, how many questions are kept and what stays in the game after a failed
 * read. The reading tests write their bytes with WriteFile, read them into a fresh GameState and
 * then compare both the returned result and the state. Questions are stored from index 1, so line
 * i of an expected list is compared with entry i + 1. The message shown for a failure is checked
 * on its own, without a file.
 */
#include "game/log/QuestionFile.h"
#include "game/model/GameState.h"
#include "support/TestFiles.h"
#include "ui/shared/FileFailureText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// The text of an entry tells its own place: of 60 lines, entry 50 must read Q50. A count of 0
// gives an empty array.
QByteArray NumberedLines(int count) {
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "Q" + QByteArray::number(i) + "\r\n";
    return bytes;
}

} // namespace

class TestQuestionFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<GameState> state;

    QString Path(const QString& name) const { return dir->filePath(name); }

private slots:
    // Qt Test calls this before each test function and again before each data row, so neither
    // files nor questions are carried over from one row to the next.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        state = std::make_unique<GameState>();
    }

    void lineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd")
                               << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
        // Just a CR directly followed by an LF is a pair. Here the first CR ends "a" by itself,
        // and the CR LF behind it ends a second, empty line.
        QTest::newRow("CR CR LF is two ends")
            << QByteArray("a\r\r\nb") << QStringList{u"a"_s, QString(), u"b"_s};
        QTest::newRow("LF CR is two ends")
            << QByteArray("a\n\rb") << QStringList{u"a"_s, QString(), u"b"_s};
        QTest::newRow("last line without end")
            << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("empty lines count")
            << QByteArray("\r\n\r\nc\r\n") << QStringList{QString(), QString(), u"c"_s};
        QTest::newRow("empty file") << QByteArray() << QStringList();
        // An end closes a line and does not open another: these two bytes give one empty line,
        // while no bytes give no line.
        QTest::newRow("line end alone") << QByteArray("\r\n") << QStringList{QString()};
        QTest::newRow("text kept as is")
            << QByteArray("  What is 2+2?  \r\n") << QStringList{u"  What is 2+2?  "_s};
        // E9 followed by a space is not valid UTF-8, so the bytes are read as Windows-1252, where
        // 80 is the euro sign.
        QTest::newRow("Windows-1252")
            << QByteArray("caf\xE9 \x80 5\r\n") << QStringList{u"caf\u00E9 \u20AC 5"_s};
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC 5\r\n")
                               << QStringList{u"caf\u00E9 \u20AC 5"_s};
        // The mark must not become part of the first question. Its literal stands apart because a
        // hex escape takes in all hex digits that follow, and the c of "caf" is one.
        QTest::newRow("UTF-8 with a byte order mark and lone CRs")
            << QByteArray("\xEF\xBB\xBF"
                          "caf\xC3\xA9\rb\r")
            << QStringList{u"caf\u00E9"_s, u"b"_s};
        // One line that is no UTF-8 makes the whole file Windows-1252.
        QTest::newRow("UTF-8 and Windows-1252 lines")
            << QByteArray("caf\xC3\xA9\r\ncaf\xE9\r\n")
            << QStringList{u"caf\u00C3\u00A9"_s, u"caf\u00E9"_s};
    }
    void lineEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        WriteFile(Path(u"q.txt"_s), bytes);
        const QuestionFileResult result = ReadQuestionFile(*state, Path(u"q.txt"_s));
        QVERIFY(!result.error.IsError());
        QCOMPARE(result.count, lines.size());
        QCOMPARE(state->questionCount, lines.size());
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(state->questions[i + 1], lines[i]);
    }

    void sixtyLinesGiveFifty() {
        WriteFile(Path(u"q.txt"_s), NumberedLines(60));
        QCOMPARE(ReadQuestionFile(*state, Path(u"q.txt"_s)).count, 50);
        QCOMPARE(state->questionCount, 50);
        QCOMPARE(state->questions[50], u"Q50"_s);
    }

    // A read overwrites just the entries it has lines for. After five lines and then two, entry 3
    // still holds Q3, so questionCount has to be used as the bound, not the first empty entry.
    void shorterFileLeavesLaterEntries() {
        WriteFile(Path(u"long.txt"_s), NumberedLines(5));
        WriteFile(Path(u"short.txt"_s), "new 1\r\nnew 2\r\n");
        ReadQuestionFile(*state, Path(u"long.txt"_s));
        ReadQuestionFile(*state, Path(u"short.txt"_s));
        QCOMPARE(state->questionCount, 2);
        QCOMPARE(state->questions[2], u"new 2"_s);
        QCOMPARE(state->questions[3], u"Q3"_s);
    }

    void failures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("missing file") << u"none.txt"_s << 53;
        QTest::newRow("empty name") << QString() << 53;
        QTest::newRow("folder") << u"folder"_s << 75;
    }
    // Three questions are read first, so that the failed read can be seen to leave both the count
    // and the texts as they were.
    void failures() {
        QFETCH(QString, name);
        QFETCH(int, number);
        QVERIFY(QDir(dir->path()).mkdir(u"folder"_s));
        WriteFile(Path(u"good.txt"_s), NumberedLines(3));
        ReadQuestionFile(*state, Path(u"good.txt"_s));
        // For an empty name Path would give the temporary folder itself, which is a different
        // failure, so the empty string is passed on directly.
        const QString path = name.isEmpty() ? QString() : Path(name);
        const QuestionFileResult result = ReadQuestionFile(*state, path);
        QCOMPARE(result.error.number, number);
        QCOMPARE(state->questionCount, 3);
        QCOMPARE(state->questions[1], u"Q1"_s);
    }

    void failureText() {
        const FailureMessage failure =
            FailureMessageFor(FileTask::ReadQuestionFile, FileError::FileNotFound(), u"q.txt"_s);
        QCOMPARE(failure.text, u"53\r\nFile not found\r\nProblem with Question file."_s);
        QCOMPARE(failure.title, u"Problem with Question File"_s);
    }
};

QTEST_GUILESS_MAIN(TestQuestionFile)
#include "tst_QuestionFile.moc"
