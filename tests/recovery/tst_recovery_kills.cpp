#include "GameScript.h"
#include "platform/RoomProcess.h"
#include "support/SqlRows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLineTimeoutMs = 30000;
// How many kills a run of the test makes: a few in the everyday test run,
// QUORVEL_KILLS=100 (and QUORVEL_KILL_SEED) for a long one.
constexpr int kDefaultKills = 8;
// Games killed inside a write of the history.
constexpr quint32 kHistoryKills = 6;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The game log as the test reads it, by the format and the names it knows,
// without the program's reader: the last complete block, and whether a
// record after it was cut off.
struct LogView {
    bool headerComplete = false;
    int lastNumber = 0;
    QStringList entries; // "total:name" in the log's order
    bool damagedTail = false;
};

// The known name that a player line starts with: the longest one that
// fills the line or stands before a space.
QString NameOfLine(const QString& line, const QStringList& names) {
    QString found;
    for (const QString& name : names) {
        const bool fits =
            line.startsWith(name) && (line.size() == name.size() || line[name.size()] == u' ');
        if (fits && name.size() > found.size())
            found = name;
    }
    return found;
}

LogView ViewLog(const QByteArray& bytes, const QStringList& names) {
    LogView view;
    view.headerComplete = bytes.count("\r\n") >= 5;
    // A kill inside a line end leaves its CR alone at the end.
    const QByteArray whole = bytes.endsWith('\r') ? bytes.chopped(1) : bytes;
    QStringList lines = QString::fromLatin1(whole).split(u"\r\n"_s);
    const bool cutOff = !lines.last().isEmpty();
    if (!cutOff)
        lines.removeLast();
    const QString pluses(80, u'+');
    const QString stars(80, u'*');
    qsizetype lastStarRow = -1;
    // The header's empty last line may be missing after a kill.
    for (qsizetype at = 5; at < lines.size(); ++at) {
        if (!lines[at].startsWith(u"Question "_s))
            continue;
        const int number = lines[at].mid(9).toInt();
        const qsizetype plusRow = lines.indexOf(pluses, at);
        QStringList entries;
        for (at = plusRow + 2; plusRow >= 0 && at < lines.size() && lines[at] != stars; ++at) {
            const QString name = NameOfLine(lines[at], names);
            const QString numbers = lines[at] == name ? lines.value(++at) : lines[at];
            entries << numbers.mid(74).trimmed() + u':' + name;
        }
        if (plusRow < 0 || at >= lines.size()) {
            view.damagedTail = true;
            return view;
        }
        view.lastNumber = number;
        view.entries = entries;
        lastStarRow = at;
    }
    view.damagedTail = cutOff && lastStarRow != lines.size() - 1;
    return view;
}

// The history as the test reads it with SQL of its own: whether SQLite
// finds the file whole, and the closed questions and the totals of its game.
struct HistoryView {
    QString integrity;
    int games = 0;
    int questions = 0;
    QMap<QString, int> totals;
};

HistoryView ViewHistory(const QString& folder) {
    const QString path = QDir(folder).filePath(u"history.sqlite"_s);
    HistoryView view;
    if (!QFileInfo::exists(path)) {
        view.integrity = u"ok"_s;
        return view;
    }
    view.integrity = QueryRows(path, u"PRAGMA integrity_check"_s).join(u'\n');
    view.games = QueryRows(path, u"SELECT COUNT(*) FROM games"_s).value(0).toInt();
    view.questions = QueryRows(path, u"SELECT COUNT(*) FROM questions"_s).value(0).toInt();
    for (const QString& row : QueryRows(path, u"SELECT p.name, gp.total FROM game_players gp"
                                              u" JOIN players p ON p.id = gp.player_id"_s))
        view.totals[row.section(u'|', 0, 0)] = row.section(u'|', 1).toInt();
    return view;
}

void WriteQuestions(const QString& folder, const GameScript& script) {
    QFile questions(QDir(folder).filePath(u"questions.txt"_s));
    QVERIFY(questions.open(QIODevice::WriteOnly));
    questions.write(script.Questions().join(u"\r\n"_s).toLatin1() + "\r\n");
}

QMap<QString, int> TotalsOf(const QStringList& entries) {
    QMap<QString, int> totals;
    for (const QString& entry : entries)
        totals[entry.section(u':', 1)] = entry.section(u':', 0, 0).toInt();
    return totals;
}

bool HighestFirst(const QStringList& entries) {
    return std::is_sorted(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return a.section(u':', 0, 0).toInt() > b.section(u':', 0, 0).toInt();
    });
}

// One run of the scripted host program, read line by line.
class HostRun {
public:
    HostRun(const QString& folder, const QString& socket, quint32 seed, const QString& mode,
            const QString& fault = {}, const QString& extra = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"WADAPI_SOCKET"_s, socket);
        environment.insert(u"WADAPI_TIMEOUT_MS"_s, u"5000"_s);
        environment.remove(u"QUORVEL_WRITE_FAULT"_s);
        if (!fault.isEmpty())
            environment.insert(u"QUORVEL_WRITE_FAULT"_s, fault);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{folder, socket, QString::number(seed), mode};
        if (!extra.isEmpty())
            arguments << extra;
        process.start(QStringLiteral(QUORVEL_SCRIPTED_HOST), arguments);
    }
    ~HostRun() { Kill(); }

    // Reads until a line starts with prefix or the program ends.
    bool WaitFor(const QString& prefix) {
        QElapsedTimer clock;
        clock.start();
        while (!Has(prefix)) {
            if (process.state() == QProcess::NotRunning || clock.elapsed() > kLineTimeoutMs)
                return false;
            process.waitForReadyRead(20);
            Take();
        }
        return true;
    }

    // Reads until count questions are closed, the game is done or the
    // program ends.
    bool WaitForClosed(int count) {
        QElapsedTimer clock;
        clock.start();
        while (Lines(u"closed "_s).size() < count && !Has(u"done"_s)) {
            if (process.state() == QProcess::NotRunning || clock.elapsed() > kLineTimeoutMs)
                return false;
            process.waitForReadyRead(5);
            Take();
        }
        return true;
    }

    void Kill() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        Take();
    }

    bool EndsByItself() {
        const bool ended = process.waitForFinished(kLineTimeoutMs);
        Take();
        return ended;
    }

    bool WasKilled() const { return process.exitStatus() == QProcess::CrashExit; }
    int ExitCode() const { return process.exitCode(); }

    QStringList Lines(const QString& prefix) const {
        QStringList found;
        for (const QString& line : lines) {
            if (line.startsWith(prefix))
                found << line;
        }
        return found;
    }
    bool Has(const QString& prefix) const { return !Lines(prefix).isEmpty(); }

private:
    void Take() {
        while (process.canReadLine())
            lines << QString::fromUtf8(process.readLine()).chopped(1);
    }

    QProcess process;
    QStringList lines;
};

} // namespace

// The program killed with SIGKILL at random moments of scripted games
// against the chat room stand-in (between any two steps, or inside a write
// of the game log), started again in the same folder and recovered: every
// total and the next question must be those of the log's last complete
// block and of what the live game showed.
class tst_RecoveryKills : public QObject {
    Q_OBJECT

    QRandomGenerator random;
    int kills = 0;
    int killsInLogWrites = 0;
    int damagedTails = 0;
    int killsInRecover = 0;

    // The live game's reports all agree with the players' own count; the
    // last one is what the window showed before the kill.
    void CheckLiveReports(const HostRun& run, const GameScript& script, int& shown,
                          QStringList& shownEntries) {
        for (const QString& line : run.Lines(u"closed "_s)) {
            const QStringList parts = line.split(u'\t');
            const int number = parts[0].mid(7).toInt();
            const QStringList entries = parts.value(2).split(u'|', Qt::SkipEmptyParts);
            QCOMPARE(TotalsOf(entries), script.TotalsAfter(number));
            shown = number;
            shownEntries = entries;
        }
    }

    // None for a kill at a random moment, or a kill inside one of the next
    // writes of the game log.
    // A third of them cut in the last few per cent, among the closing rows
    // and line ends.
    QString PlanFault(int writesLeft) {
        if (random.bounded(3) != 0)
            return {};
        const double cut = random.bounded(3) == 0 ? 0.97 + 0.03 * random.generateDouble()
                                                  : 0.01 + 0.96 * random.generateDouble();
        return u"log:%1:%2"_s.arg(random.bounded(1, writesLeft + 1)).arg(cut, 0, 'f', 6);
    }

    // Between any two steps: after some questions, then a little later.
    void KillAtRandom(HostRun& run, int questionsLeft) {
        QVERIFY(run.WaitFor(u"delay"_s));
        QVERIFY(run.WaitForClosed(random.bounded(questionsLeft + 1)));
        QThread::usleep(random.bounded(60000));
        run.Kill();
    }

    // At a random moment, or by the fault planned inside a write of the log.
    void KillInGame(HostRun& run, const QString& fault, int questionsLeft) {
        if (fault.isEmpty()) {
            KillAtRandom(run, questionsLeft);
        } else if (!run.WaitFor(u"done"_s)) {
            ++killsInLogWrites;
        } else {
            run.Kill(); // the game ended before that write
        }
    }

    // While Recover reads, posts and mends the log.
    void KillDuringRecover(HostRun& run) {
        QVERIFY(run.WaitFor(u"delay"_s));
        QThread::usleep(random.bounded(20000));
        run.Kill();
        ++killsInRecover;
    }

    void CheckRecovered(HostRun& run, const GameScript& script, const LogView& log, int shown,
                        const QStringList& shownEntries) {
        QVERIFY(run.WaitFor(u"recovered"_s));
        const QStringList boxes = run.Lines(u"box\t"_s);
        if (!log.headerComplete) {
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes[0].startsWith(u"box\tProblem with Question File\t"_s),
                     qPrintable(boxes[0]));
            return;
        }
        QCOMPARE(boxes.size(), log.damagedTail ? 1 : 0);
        if (log.damagedTail)
            QVERIFY(boxes[0].startsWith(u"box\tGame Recovered\t"_s));
        const QStringList parts = run.Lines(u"recovered"_s).first().split(u'\t');
        const bool usedUp = log.lastNumber == script.QuestionCount();
        QCOMPARE(parts.value(1),
                 usedUp ? u"No More Questions"_s : u"Question %1"_s.arg(log.lastNumber + 1));
        QCOMPARE(parts.value(2), usedUp ? u"Done"_s : u"Ask"_s);
        const QStringList entries = parts.value(3).split(u'|', Qt::SkipEmptyParts);
        QCOMPARE(entries, log.entries);
        QCOMPARE(TotalsOf(entries), script.TotalsAfter(log.lastNumber));
        QVERIFY(HighestFirst(entries));
        if (log.lastNumber == shown)
            QCOMPARE(entries, shownEntries);
    }

    // Runs the host in mode until it is killed; log is what the log held
    // before the run and holds after it.
    void RunUntilKilled(const QString& folder, const QString& socket, quint32 seed,
                        const GameScript& script, const QString& mode, LogView& log, int& shown,
                        QStringList& shownEntries) {
        const int questionsLeft = script.QuestionCount() - log.lastNumber;
        const QString fault = PlanFault(questionsLeft + 1);
        HostRun run(folder, socket, seed, mode, fault);
        const bool resuming = mode == u"resume"_s;
        if (resuming && fault.isEmpty() && random.bounded(4) == 0) {
            KillDuringRecover(run);
            if (run.Has(u"recovered"_s))
                CheckRecovered(run, script, log, shown, shownEntries);
        } else {
            if (resuming)
                CheckRecovered(run, script, log, shown, shownEntries);
            if (QTest::currentTestFailed())
                return;
            KillInGame(run, fault, questionsLeft);
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY(run.WasKilled());
        QVERIFY2(!run.Has(u"error"_s), qPrintable(run.Lines(u"error"_s).join(u'\n')));
        CheckLiveReports(run, script, shown, shownEntries);
        log = ViewLog(ReadAll(QDir(folder).filePath(u"quorvel.log"_s)), script.PlayerNames());
        QVERIFY2(log.lastNumber == shown || log.lastNumber == shown + 1,
                 qPrintable(u"log %1, shown %2"_s.arg(log.lastNumber).arg(shown)));
        QCOMPARE(TotalsOf(log.entries), script.TotalsAfter(log.lastNumber));
        damagedTails += log.damagedTail ? 1 : 0;
    }

    // One scripted game, killed once or more and recovered after each kill.
    void PlayKilledGame(quint32 seed) {
        const GameScript script(seed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        WriteQuestions(folder.path(), script);
        RoomProcess room;
        QVERIFY(room.Start());
        LogView log;
        int shown = 0;
        QStringList shownEntries;
        QString mode = u"play"_s;
        do {
            RunUntilKilled(folder.path(), room.SocketPath(), seed, script, mode, log, shown,
                           shownEntries);
            if (QTest::currentTestFailed())
                return;
            ++kills;
            mode = u"resume"_s;
        } while (log.headerComplete && log.lastNumber < script.QuestionCount() &&
                 random.bounded(2) == 0);
        HostRun last(folder.path(), room.SocketPath(), seed, u"recover"_s);
        CheckRecovered(last, script, log, shown, shownEntries);
        QVERIFY(last.EndsByItself());
        QCOMPARE(last.ExitCode(), 0);
    }

private slots:
    void killedGamesRecoverExactly() {
        const int wanted = qEnvironmentVariableIsSet("QUORVEL_KILLS")
                               ? qEnvironmentVariableIntValue("QUORVEL_KILLS")
                               : kDefaultKills;
        const quint32 firstSeed = quint32(qEnvironmentVariableIntValue("QUORVEL_KILL_SEED")) + 1;
        kills = killsInLogWrites = damagedTails = killsInRecover = 0;
        quint32 seed = firstSeed;
        for (; kills < wanted; ++seed) {
            random.seed(seed);
            PlayKilledGame(seed);
            if (QTest::currentTestFailed()) {
                qWarning("failed with seed %u after %d kills recovered exactly", seed, kills);
                return;
            }
        }
        qInfo("%d of %d kills recovered exactly (%d inside a write of the log, %d left a damaged "
              "tail, %d during Recover), seeds %u to %u",
              kills, kills, killsInLogWrites, damagedTails, killsInRecover, firstSeed, seed - 1);
    }

    // A kill inside a write of the history leaves the file whole, as it was
    // before the update or after it; the game recovered afterwards goes on
    // in the same record and ends with every question in it.
    void killDuringTheHistoryWrite() {
        int inWrites = 0;
        for (quint32 seed = 1; seed <= kHistoryKills; ++seed) {
            random.seed(seed);
            const GameScript script(seed);
            QTemporaryDir folder;
            WriteQuestions(folder.path(), script);
            RoomProcess room;
            QVERIFY(room.Start());
            // The first update writes the tables too, each later one a few pages.
            const int writes = 40 + 16 * script.QuestionCount();
            const QString fault = u"history:%1:%2"_s.arg(random.bounded(1, writes))
                                      .arg(random.generateDouble(), 0, 'f', 6);
            int shown = 0;
            {
                HostRun run(folder.path(), room.SocketPath(), seed, u"play"_s, fault);
                inWrites += run.WaitFor(u"done"_s) ? 0 : 1;
                run.Kill();
                QVERIFY2(!run.Has(u"error"_s), qPrintable(run.Lines(u"error"_s).join(u'\n')));
                shown = int(run.Lines(u"closed "_s).size());
            }
            const HistoryView killed = ViewHistory(folder.path());
            QCOMPARE(killed.integrity, u"ok"_s);
            QVERIFY(killed.games <= 1);
            QVERIFY2(killed.questions == shown || killed.questions == shown + 1,
                     qPrintable(u"%1 in the history, %2 shown"_s.arg(killed.questions).arg(shown)));
            QCOMPARE(killed.totals, script.TotalsAfter(killed.questions));
            HostRun resumed(folder.path(), room.SocketPath(), seed, u"resume"_s);
            QVERIFY(resumed.WaitFor(u"done"_s));
            resumed.Kill();
            QCOMPARE(resumed.Lines(u"box"_s), QStringList());
            const HistoryView after = ViewHistory(folder.path());
            QCOMPARE(after.integrity, u"ok"_s);
            QCOMPARE(after.games, 1);
            QCOMPARE(after.questions, script.QuestionCount());
            QCOMPARE(after.totals, script.TotalsAfter(script.QuestionCount()));
        }
        QVERIFY(inWrites > 0);
        qInfo("%d of %u games killed inside a write of the history", inWrites, kHistoryKills);
    }

    // A kill while the settings are written at exit leaves the old file or
    // the new one, and the next start reads it.
    void killDuringTheSettingsWrite_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("readBack");
        QTest::newRow("before the first byte") << u"settings:1:0"_s << 1;
        QTest::newRow("half way") << u"settings:1:0.5"_s << 1;
        QTest::newRow("all but the last bytes") << u"settings:1:0.999"_s << 1;
        QTest::newRow("no kill") << QString() << 3;
    }
    void killDuringTheSettingsWrite() {
        QFETCH(QString, fault);
        QFETCH(int, readBack);
        QTemporaryDir folder;
        RoomProcess room;
        QVERIFY(room.Start());
        const QString settings = folder.filePath(u"quorvel.ini"_s);
        {
            HostRun first(folder.path(), room.SocketPath(), 1, u"delay"_s, {}, u"1"_s);
            QVERIFY(first.EndsByItself());
            QCOMPARE(first.ExitCode(), 0);
        }
        const QByteArray old = ReadAll(settings);
        QVERIFY(!old.isEmpty());
        {
            HostRun second(folder.path(), room.SocketPath(), 1, u"delay"_s, fault, u"3"_s);
            QVERIFY(second.EndsByItself());
            QCOMPARE(second.WasKilled(), !fault.isEmpty());
        }
        const QByteArray now = ReadAll(settings);
        QCOMPARE(now == old, !fault.isEmpty());
        HostRun third(folder.path(), room.SocketPath(), 1, u"delay"_s, {}, u"0"_s);
        QVERIFY(third.WaitFor(u"delay"_s));
        QCOMPARE(third.Lines(u"delay"_s).first(), u"delay %1"_s.arg(readBack));
        QVERIFY(third.EndsByItself());
        QVERIFY(!third.Has(u"box"_s));
    }
};

QTEST_GUILESS_MAIN(tst_RecoveryKills)
#include "tst_recovery_kills.moc"
