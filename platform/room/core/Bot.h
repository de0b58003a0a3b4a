#pragma once

#include "DelayRange.h"

#include <QObject>
#include <QRandomGenerator>
#include <QString>

namespace room {

class AnswerPool;
class Room;

// A simulated player: follows the host's questions in the room and answers
// each by ESP under the announced answer rule.
class Bot : public QObject {
    Q_OBJECT

public:
    // In percent.
    static constexpr int kSilentChance = 15;
    static constexpr int kChangeChance = 35;
    static constexpr int kUnflaggedChance = 25;

    Bot(Room& room, const AnswerPool& pool, QString name, quint32 seed, DelayRange delays,
        QObject* parent = nullptr);

    const QString& Name() const { return name; }
    // Answers decided on and still being typed.
    bool IsTyping() const { return typing > 0; }

private:
    enum class Rule { First, Last, Flagged };

    void OnSaid(const QString& speaker, const QString& text);
    void OnEsp(const QString& from, const QString& to, const QString& text);
    void Follow(const QString& text);
    void BeginQuestion(int number);
    void Respond();
    void AnswerAgain();
    QString Pick(const QString& other = {});
    QString Typed(const QString& answer);
    QString Flagged(const QString& answer) const;
    void SendLater(const QString& text, int delay);
    int Delay();
    bool Chance(int percent);

    Room& room;
    const AnswerPool& pool;
    QString name;
    QRandomGenerator random;
    DelayRange delays;

    Rule rule = Rule::First;
    int questionNumber = 0;
    bool expectingQuestion = false;
    QString question;
    QString host;
    bool open = false;
    bool answered = false;
    QString lastAnswer;
    int typing = 0;
};

} // namespace room
