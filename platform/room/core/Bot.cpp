/*
 * Plays one player who reads the host's lines and answers by ESP after a delay. Follow gathers
 * rule, number and question line by line, until the line naming whom to answer opens the question
 * and calls Respond; a removal notice by ESP leads to AnswerAgain instead. Answers leave by
 * one-shot timers, so they may land after the question has closed. All random choices draw on one
 * seeded generator, so adding or reordering a draw changes the later ones.
 */
#include "Bot.h"

#include "AnswerPool.h"
#include "Room.h"

#include <QRegularExpression>
#include <QTimer>

namespace room {
namespace {

const QString kFirstRule = QStringLiteral("Only your FIRST answer will be counted.");
const QString kLastRule = QStringLiteral("Your LAST answer will be counted.");
const QString kFlaggedRule = QStringLiteral("Put an EQUAL SIGN (=) in front of your answer.");
const QString kAnswerTo = QStringLiteral("ESP your answer to ");
const QString kClosing = QStringLiteral("******   CLOSING   ******");
const QString kRemoved = QStringLiteral("Your answer has been removed. Please try again.");

// 0 stands for no match, so Follow can use the number as its condition; questions must be numbered
// from 1.
int HeaderNumber(const QString& text, const QRegularExpression& header) {
    const QRegularExpressionMatch match = header.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

Bot::Bot(Room& chatRoom, const AnswerPool& answerPool, QString botName, quint32 seed,
         DelayRange delayRange, QObject* parent)
    : QObject(parent), room(chatRoom), pool(answerPool), name(std::move(botName)), random(seed),
      delays(delayRange) {
    connect(&chatRoom, &Room::said, this, &Bot::OnSaid);
    connect(&chatRoom, &Room::esped, this, &Bot::OnEsp);
}

void Bot::OnSaid(const QString& speaker, const QString& text) {
    if (speaker == room.HostName())
        Follow(text);
}

void Bot::OnEsp(const QString& from, const QString& to, const QString& text) {
    if (to == name && from == room.HostName() && text == kRemoved)
        AnswerAgain();
}

// The Ask block: rule line, header, question, separator, whom to answer.
void Bot::Follow(const QString& text) {
    static const QRegularExpression asked(
        QStringLiteral("^\\+\\+\\+  Question Number (\\d+)  \\+\\+\\+$"));
    static const QRegularExpression repeated(QStringLiteral("^---  Repeating Number (\\d+)  ---$"));
    // Tested first, because the line after a header is the question whatever it says, even when it
    // reads like a rule.
    if (expectingQuestion) {
        expectingQuestion = false;
        question = text;
    } else if (text == kFirstRule) {
        rule = Rule::First;
    } else if (text == kLastRule) {
        rule = Rule::Last;
    } else if (text == kFlaggedRule) {
        rule = Rule::Flagged;
    } else if (const int number = HeaderNumber(text, asked)) {
        BeginQuestion(number);
    } else if (const int again = HeaderNumber(text, repeated)) {
        // A repeat of the current question keeps the answered flag, so a bot that has replied
        // stays quiet; a repeat of one it missed starts it as new.
        if (again != questionNumber)
            BeginQuestion(again);
        expectingQuestion = true;
    } else if (text.startsWith(kAnswerTo)) {
        host = text.mid(kAnswerTo.size());
        open = true;
        Respond();
    } else if (text == kClosing) {
        open = false;
    }
}

void Bot::BeginQuestion(int number) {
    questionNumber = number;
    expectingQuestion = true;
    open = false;
    answered = false;
    lastAnswer.clear();
}

// A player who kept silent may still answer when the question is repeated.
void Bot::Respond() {
    if (answered || Chance(kSilentChance))
        return;
    answered = true;
    const QString first = Pick();
    int delay = Delay();
    switch (rule) {
    case Rule::First:
        SendLater(Typed(first), delay);
        break;
    case Rule::Last:
        SendLater(Typed(first), delay);
        // With delays of 900 and 1200 ms the changed answer leaves at 2100 ms, and Pick(first)
        // makes it differ from the first.
        if (Chance(kChangeChance))
            SendLater(Typed(Pick(first)), delay + Delay());
        break;
    case Rule::Flagged:
        if (Chance(kUnflaggedChance)) {
            SendLater(Typed(first), delay);
            delay += Delay();
        }
        SendLater(Flagged(Typed(first)), delay);
        break;
    }
}

void Bot::AnswerAgain() {
    if (!open)
        return;
    answered = true;
    SendLater(Flagged(Typed(Pick(lastAnswer))), Delay());
}

// The first answers of the pool are the likelier ones: 50, 30 and 20 in a hundred.
QString Bot::Pick(const QString& other) {
    const QStringList answers = pool.For(question);
    QString answer;
    // The loop ends because the pool holds three different answers and at most one equals other;
    // the default empty other rules out none.
    do {
        const int roll = random.bounded(100);
        answer = answers.at(roll < 50 ? 0 : roll < 80 ? 1 : 2);
    } while (answer == other);
    lastAnswer = answer;
    return answer;
}

// Players type in their own ways; the host's tally compares in lower case.
QString Bot::Typed(const QString& answer) {
    const int roll = random.bounded(10);
    if (roll < 6)
        return answer;
    if (roll < 9)
        return answer.left(1).toUpper() + answer.mid(1);
    return answer.toUpper();
}

QString Bot::Flagged(const QString& answer) const {
    return rule == Rule::Flagged ? QLatin1Char('=') + answer : answer;
}

void Bot::SendLater(const QString& text, int delay) {
    // Meant for the host who asked, whoever asks next.
    ++typing;
    // With the bot as context, an answer still pending when the bot is destroyed is dropped. The
    // count falls before Esp, so IsTyping no longer includes this answer when the room's listeners
    // run.
    QTimer::singleShot(delay, this, [this, text, to = host] {
        --typing;
        room.Esp(name, to, text);
    });
}

int Bot::Delay() {
    // bounded leaves out its limit, hence the 1: for 300 to 2500 it draws 0 to 2200. max must not
    // be below min.
    return delays.min + random.bounded(delays.max - delays.min + 1);
}

bool Bot::Chance(int percent) {
    return random.bounded(100) < percent;
}

} // namespace room
