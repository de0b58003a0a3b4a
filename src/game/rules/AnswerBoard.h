#pragma once

#include "AnswerGrouping.h"
#include "LookAlike.h"
#include "Tally.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quorvel {

struct GameState;
struct TallyEntry;
class TextGroups;

// One text of a group: in lower case, with the players who gave it, by
// their names as the player table keeps them, in table order.
struct BoardAnswer {
    QString text;
    qint16 count = 0;
    QStringList players;

    friend bool operator==(const BoardAnswer&, const BoardAnswer&) = default;
};

enum class GroupMaker { None, Host, Rule };

struct BoardGroup {
    QString kept; // the text it is tallied under, in lower case
    qint16 count = 0;
    QStringList players;        // in table order
    QList<BoardAnswer> answers; // in tally order, the kept text among them
    GroupMaker madeBy = GroupMaker::None;

    friend bool operator==(const BoardGroup&, const BoardGroup&) = default;
};

// Two groups that are probably one answer, by the first rule that says so.
struct BoardSuggestion {
    int first = 0; // indexes into the groups, first below second
    int second = 0;
    LookAlikeRule rule = LookAlikeRule::None;

    friend bool operator==(const BoardSuggestion&, const BoardSuggestion&) = default;
};

// The answers of the open question as Count Down will tally them: in
// groups, in tally order, as the host grouped them and, when he counts
// look-alike answers as one, as the sure look-alike rules group them.
class AnswerBoard {
public:
    // Reads the player table and never changes it. A table as it was at
    // the last update leaves the board as it is.
    void Update(const GameState& state);

    const QList<BoardGroup>& Groups() const { return groups; }
    const QList<BoardSuggestion>& Suggestions() const { return suggestions; }
    // What TallyAnswers and ScorePlayers count each grouped answer under.
    const KeptTexts& Kept() const { return kept; }

    // The host's commands on the groups as the last Update left them; each
    // updates the board.
    void SameAnswer(const GameState& state, QList<int> chosenGroups);
    void Split(const GameState& state, int group);
    void KeepText(const GameState& state, int group, const QString& text);

    bool CountsLookAlikeAsOne() const { return lookAlikeAsOne; }
    void SetCountLookAlikeAsOne(bool on);

    // The question is closed: its groupings go, the option stays.
    void Clear();

private:
    TextGroups JoinTexts(const QList<TallyEntry>& texts);
    void Settle(BoardGroup& group, KeptTexts& keptTexts) const;
    QList<BoardSuggestion> Suggest(const QList<BoardGroup>& board);
    const LookAlikeForms& FormsOf(const QString& text);
    QStringList TextsOf(int group) const;
    void Rebuild(const GameState& state);
    void UpdateAfterChange(const GameState& state);

    AnswerGrouping grouping;
    bool lookAlikeAsOne = false;
    QList<BoardGroup> groups;
    QList<BoardSuggestion> suggestions;
    KeptTexts kept;
    QHash<QString, LookAlikeForms> forms; // by text, for the whole question
    // Each player's name and answer as the board last read them, in
    // storage of its own: comparing them costs nothing on the heap and
    // shares no player's answer, which the collection writes in place.
    QStringList readTable;
    bool readTableCurrent = false; // false once the host or the option changed the board
};

} // namespace quorvel
