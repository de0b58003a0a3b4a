/*
 * Runs simulated players in a real Room and judges them by the ESPs they send. A test speaks the
 * host's lines through Ask or AskUpToTheAnswerLine, waits with Settle until nobody is typing, and
 * uses Since to collect what arrived after a transcript length noted earlier. Players answer only
 * after a delay, so events have to be processed between asking and checking, by Settle, qWait or
 * the QTRY macros.
 */
#include "core/AnswerPool.h"
#include "core/Bot.h"
#include "core/BotNames.h"
#include "core/Room.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <map>

using namespace room;

namespace {

const QString kHost = QStringLiteral("Quiz Master");
const QString kRemoved = QStringLiteral("Your answer has been removed. Please try again.");
constexpr int kPlayers = 8;
// Eight players and twelve questions give 96 chances per row for a silence, a shared answer or a
// changed answer, which answersKeepTheRule needs to see at least once.
constexpr int kQuestions = 12;

// The ESPs that reached the host, by sender, in the order sent.
using Answers = std::map<QString, QStringList>;

// Simulated players in a room of their own.
struct Players {
    explicit Players(quint32 seed, int count = kPlayers) : pool(seed) {
        // Each player gets a seed of its own, derived from the one given: with 7 the pool uses 7
        // and the players 8, 9, 10 and so on. They behave differently from each other, yet the
        // whole run can be repeated.
        quint32 playerSeed = seed;
        for (const QString& name : BotNames(count)) {
            chatRoom.Enter(name);
            bots.push_back(
                std::make_unique<Bot>(chatRoom, pool, name, ++playerSeed, DelayRange{1, 5}));
        }
    }

    void Ask(const QString& rule, int number, const QString& question, bool repeat = false) {
        AskUpToTheAnswerLine(rule, number, question, repeat);
        chatRoom.Say(kHost, QStringLiteral("ESP your answer to ") + kHost);
    }

    // Speaks the rule, the header, the question and the separator in that order, but leaves out
    // the line that says whom to ESP, because that is the line that sets the players typing.
    void AskUpToTheAnswerLine(const QString& rule, int number, const QString& question,
                              bool repeat = false) {
        const QString header = repeat ? QStringLiteral("---  Repeating Number %1  ---")
                                      : QStringLiteral("+++  Question Number %1  +++");
        chatRoom.Say(kHost, rule);
        chatRoom.Say(kHost, header.arg(number));
        chatRoom.Say(kHost, question);
        chatRoom.Say(kHost, QStringLiteral("-o-o-o-o-o-"));
    }

    // ESPs to the host since the transcript had the given length.
    Answers Since(qsizetype from) const {
        // The name ends at the first colon followed by a space, so "ESP from Ann: a: b" gives the
        // sender "Ann" and the text "a: b".
        static const QRegularExpression esp(QStringLiteral("^ESP from (.+?): (.*)$"));
        Answers answers;
        for (const QString& line : chatRoom.Transcript().mid(from)) {
            const QRegularExpressionMatch match = esp.match(line);
            if (match.hasMatch())
                answers[match.captured(1)] << match.captured(2);
        }
        return answers;
    }

    bool AnyTyping() const {
        return std::any_of(bots.begin(), bots.end(),
                           [](const auto& bot) { return bot->IsTyping(); });
    }

    // Until every answer on its way has been sent.
    void Settle() const {
        QDeadlineTimer deadline(5000);
        while (AnyTyping() && !deadline.hasExpired())
            QTest::qWait(1);
    }

    // Declared before the bots, as is the pool, so the bots built on them are destroyed first.
    Room chatRoom{kHost};
    AnswerPool pool;
    std::vector<std::unique_ptr<Bot>> bots;
};

// Makes answers comparable whatever their flag and case: "=Cat" and "cat" both become "cat".
QString Plain(QString answer) {
    if (answer.startsWith(QLatin1Char('=')))
        answer.remove(0, 1);
    return answer.toLower();
}

} // namespace

class tst_RoomBots : public QObject {
    Q_OBJECT

private slots:
    void answersKeepTheRule_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("mostPerQuestion");
        QTest::addColumn<bool>("someChange");
        QTest::newRow("first") << QStringLiteral("Only your FIRST answer will be counted.") << false
                               << 1 << false;
        // The question is asked twice here, and the limit of one answer covers both askings
        // together.
        QTest::newRow("first, asked again")
            << QStringLiteral("Only your FIRST answer will be counted.") << true << 1 << false;
        QTest::newRow("last") << QStringLiteral("Your LAST answer will be counted.") << false << 2
                              << true;
        QTest::newRow("flagged") << QStringLiteral("Put an EQUAL SIGN (=) in front of your answer.")
                                 << false << 2 << true;
    }
    void answersKeepTheRule() {
        QFETCH(QString, rule);
        QFETCH(bool, repeat);
        QFETCH(int, mostPerQuestion);
        QFETCH(bool, someChange);
        const bool flagged = rule.contains(QLatin1String("EQUAL"));
        Players players(7);
        int silences = 0;
        int agreements = 0;
        int changes = 0;
        for (int number = 1; number <= kQuestions; ++number) {
            // Noted before the first asking, so that Since also counts what a repeat of the same
            // question brings.
            const qsizetype from = players.chatRoom.Transcript().size();
            const QString question = QStringLiteral("Question %1?").arg(number);
            players.Ask(rule, number, question);
            players.Settle();
            if (repeat) {
                players.Ask(rule, number, question, true);
                players.Settle();
            }
            const Answers answers = players.Since(from);
            silences += kPlayers - int(answers.size());
            QMap<QString, int> lastAnswers;
            for (const auto& [name, sent] : answers) {
                // Counts every ESP for this question, so an answer and one change of mind reach
                // the limit of two.
                QVERIFY2(sent.size() <= mostPerQuestion, qPrintable(name + sent.join(u',')));
                if (flagged)
                    QVERIFY2(sent.last().startsWith(QLatin1Char('=')), qPrintable(sent.last()));
                changes += sent.size() > 1 ? 1 : 0;
                // Only a player's final answer counts towards agreement. If three players end on
                // "cat" and one on "dog", that adds a single agreement.
                ++lastAnswers[Plain(sent.last())];
                // A changed answer, too, has to come from the pool's answers to this very
                // question.
                QVERIFY(players.pool.For(question).contains(Plain(sent.last())));
            }
            for (const int count : lastAnswers)
                agreements += count > 1 ? 1 : 0;
        }
        // Checked over all the questions, because a single one may well have no silence or no
        // shared answer. The fixed seed keeps the totals the same from run to run.
        QVERIFY(silences > 0);
        QVERIFY(agreements > 0);
        QCOMPARE(changes > 0, someChange);
    }

    void waitForTheAnswerLine() {
        Players players(3);
        const qsizetype from = players.chatRoom.Transcript().size();
        players.AskUpToTheAnswerLine(QStringLiteral("Your LAST answer will be counted."), 1,
                                     QStringLiteral("Name a pet"));
        QVERIFY(!players.AnyTyping());
        players.chatRoom.Say(kHost, QStringLiteral("ESP your answer to ") + kHost);
        // No events are processed after the line is spoken, so this also shows that typing begins
        // within the Say call itself.
        QVERIFY(players.AnyTyping());
        QTRY_VERIFY(!players.Since(from).empty());
    }

    void answerTheNamedHost() {
        Players players(3);
        players.chatRoom.Enter(QStringLiteral("Other Host"));
        const qsizetype from = players.chatRoom.Transcript().size();
        players.AskUpToTheAnswerLine(QStringLiteral("Only your FIRST answer will be counted."), 1,
                                     QStringLiteral("Name a pet"));
        // The transcript is the host's view and does not show ESPs to someone else, so the signal
        // is watched to see where the answers go.
        QSignalSpy esps(&players.chatRoom, &Room::esped);
        players.chatRoom.Say(kHost, QStringLiteral("ESP your answer to Other Host"));
        QTRY_VERIFY(!esps.isEmpty());
        // Lets the remaining players finish first; an answer sent to the wrong host later on would
        // otherwise be missed.
        players.Settle();
        QVERIFY(players.Since(from).empty());
        for (const QList<QVariant>& esp : esps)
            QCOMPARE(esp.at(1).toString(), QStringLiteral("Other Host"));
    }

    void answerAgainAfterARemoval_data() {
        QTest::addColumn<QString>("rule");
        QTest::newRow("first") << QStringLiteral("Only your FIRST answer will be counted.");
        QTest::newRow("flagged") << QStringLiteral(
            "Put an EQUAL SIGN (=) in front of your answer.");
    }
    void answerAgainAfterARemoval() {
        QFETCH(QString, rule);
        Players players(11);
        const qsizetype from = players.chatRoom.Transcript().size();
        players.Ask(rule, 1, QStringLiteral("Name a colour"));
        players.Settle();
        const Answers before = players.Since(from);
        QVERIFY(!before.empty());
        // The map is sorted, so this is the first name in order among those who answered. The two
        // references point into before, which keeps the state from before the removal.
        const auto& [name, sent] = *before.begin();
        players.chatRoom.Esp(kHost, name, kRemoved);
        // Exactly one more ESP is expected from this player: one sent before means two now.
        QTRY_COMPARE(players.Since(from).at(name).size(), sent.size() + 1);
        const QString again = players.Since(from).at(name).last();
        // Compared without flag and case, so that the removed answer cannot pass as a new one just
        // by being written differently.
        QVERIFY(Plain(again) != Plain(sent.last()));
        QCOMPARE(again.startsWith(QLatin1Char('=')), rule.contains(QLatin1String("EQUAL")));
    }

    // The raffle is the host's: the players neither answer nor speak, not even
    // to a removal notice that comes after the countdown.
    void quietThroughARaffle() {
        Players players(5);
        players.Ask(QStringLiteral("Only your FIRST answer will be counted."), 1,
                    QStringLiteral("Name a pet"));
        // Answers to the question must be out before the spies are attached, or they would be
        // counted as talk during the raffle.
        players.Settle();
        players.chatRoom.Say(kHost, QStringLiteral("******   CLOSING   ******"));
        QSignalSpy said(&players.chatRoom, &Room::said);
        QSignalSpy esped(&players.chatRoom, &Room::esped);
        const QStringList raffle{
            QStringLiteral("****   Bexmoor Quorvel Prize Draw   ****"),
            QStringLiteral("The winner is Ann..."),
            QStringLiteral("Come on down! You've won A tiara"),
            QStringLiteral("WTG Ann"),
            QStringLiteral("**   REDRAWING   **"),
            QStringLiteral("*  REDRAW  *"),
            QStringLiteral("Raffle winners were:"),
            QStringLiteral("=o=o=o=o="),
            QStringLiteral("Now back to Quorvel \u00B7"),
        };
        for (const QString& line : raffle)
            players.chatRoom.Say(kHost, line);
        // Each player gets a removal notice, the very message that brings a new answer in
        // answerAgainAfterARemoval.
        for (const auto& bot : players.bots)
            players.chatRoom.Esp(kHost, bot->Name(), kRemoved);
        QVERIFY(!players.AnyTyping());
        // Gives a delayed answer or remark time to show up. The counts below then leave room only
        // for the host's own nine lines and eight notices.
        QTest::qWait(20);
        QCOMPARE(said.size(), raffle.size());
        QCOMPARE(esped.size(), qsizetype(kPlayers));
    }

    void seedRepeatsARun() {
        const auto run = [](quint32 seed) {
            Players players(seed);
            for (int number = 1; number <= 3; ++number) {
                players.Ask(QStringLiteral("Your LAST answer will be counted."), number,
                            QStringLiteral("Question %1?").arg(number));
                players.Settle();
            }
            // Groups the ESPs by sender, so the comparison covers what each player sent and in
            // which order, but not how the players' messages were interleaved.
            return players.Since(0);
        };
        QCOMPARE(run(5), run(5));
        // Neighbouring seeds share most of their player seeds, but shifted by one: 5 gives the
        // first player 6, and 6 gives it 7. The runs must differ all the same.
        QVERIFY(run(5) != run(6));
    }
};

QTEST_GUILESS_MAIN(tst_RoomBots)
#include "tst_room_bots.moc"
