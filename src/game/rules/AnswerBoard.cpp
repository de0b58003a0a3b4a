/*
 * Turns the answers in the player table into groups that count as one answer, plus pairs of groups
 * that look alike. Update compares the table with its last reading and stops if nothing changed;
 * otherwise Rebuild tallies the single texts, joins them, picks a kept text for each group and
 * tallies again under the kept texts for the final order. The host's commands change only the
 * grouping, then force such a rebuild. Group indexes passed to them refer to the board before that
 * rebuild, so they must not be reused afterwards.
 */
#include "AnswerBoard.h"

#include "Tally.h"
#include "game/model/GameState.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace quorvel {

// The texts, by their place in tally order, joined into groups; a join
// never puts two groups of the host's together.
class TextGroups {
public:
    // Each text starts as its own root; host group 0 means that the host has not grouped it.
    explicit TextGroups(qsizetype texts) : parent(size_t(texts)), hostGroup(size_t(texts)) {
        std::iota(parent.begin(), parent.end(), 0);
    }

    qsizetype Root(qsizetype text) {
        // Each step also points a text at its grandparent, so later lookups take a shorter path.
        // This is why even a lookup writes to parent.
        while (parent[size_t(text)] != text)
            text = parent[size_t(text)] = parent[size_t(parent[size_t(text)])];
        return text;
    }

    void Join(qsizetype a, qsizetype b) {
        a = Root(a);
        b = Root(b);
        const int hostA = hostGroup[size_t(a)];
        const int hostB = hostGroup[size_t(b)];
        // With host groups 1 and 2, a look-alike link between them is refused; with 1 and 0 the
        // join goes ahead and the result belongs to group 1.
        if (a == b || (hostA != 0 && hostB != 0 && hostA != hostB))
            return;
        // The lower place stays the root, so a root is the first text of its group in tally order.
        if (b < a)
            std::swap(a, b);
        parent[size_t(b)] = a;
        // Host groups are read at roots only, so a number held by the absorbed root must move to
        // the one that remains.
        hostGroup[size_t(a)] = hostA != 0 ? hostA : hostB;
    }

    void SetHostGroup(qsizetype text, int group) { hostGroup[size_t(Root(text))] = group; }

private:
    std::vector<qsizetype> parent;
    std::vector<int> hostGroup;
};

namespace {

// The tally that Count Down would make of the table's answers now; the
// game's own tally stays empty till then.
QList<TallyEntry> TallyNow(const GameState& state, const KeptTexts& kept) {
    // Entry 0 of the table is no player, so the span starts at 1.
    return TallyOf(std::span(state.players).subspan(1, state.playerCount), kept);
}

struct ComparedText {
    const LookAlikeForms* forms;
    bool keptApart;
};

// Texts that the host split off the rule's group are not offered again.
LookAlikeRule RuleBetween(const std::vector<ComparedText>& first,
                          const std::vector<ComparedText>& second) {
    for (const ComparedText& a : first) {
        for (const ComparedText& b : second) {
            // A text kept apart can still be offered against one that is not; only pairs with both
            // kept apart are passed over.
            if (a.keptApart && b.keptApart)
                continue;
            if (const LookAlikeRule rule = LookAlike(*a.forms, *b.forms);
                rule != LookAlikeRule::None)
                return rule;
        }
    }
    return LookAlikeRule::None;
}

// The map must come from a tally of this same table: a text it lacks would look up as 0 and land
// in the first group.
void AddPlayers(const GameState& state, QList<BoardGroup>& groups,
                const QHash<QString, int>& groupOfText) {
    for (int p = 1; p <= state.playerCount; ++p) {
        const PlayerEntry& player = state.players[p];
        if (player.answer.isEmpty())
            continue;
        const QString text = TalliedForm(player.answer);
        BoardGroup& group = groups[groupOfText.value(text)];
        group.players << player.name;
        for (BoardAnswer& answer : group.answers) {
            if (answer.text == text)
                answer.players << player.name;
        }
    }
}

// Takes its own copy of the joins, since Root writes to them. With tallies a 3, b 2, c 1 and c
// joined to a, the result is {a, c} with count 4, then {b} with count 2.
QList<BoardGroup> BuildGroups(const QList<TallyEntry>& texts, TextGroups joins,
                              QHash<QString, int>& groupOfText) {
    QList<BoardGroup> built;
    QHash<qsizetype, int> groupOfRoot;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const qsizetype root = joins.Root(i);
        if (!groupOfRoot.contains(root)) {
            groupOfRoot.insert(root, int(built.size()));
            built.append(BoardGroup{});
        }
        const int place = groupOfRoot.value(root);
        BoardGroup& group = built[place];
        group.answers.append({texts[i].answer, texts[i].count, {}});
        group.count = qint16(group.count + texts[i].count);
        groupOfText.insert(texts[i].answer, place);
    }
    return built;
}

// Names and answers alternate from index 0: player 1 is at 0 and 1, player 2 at 2 and 3.
bool TableIs(const QStringList& read, const GameState& state) {
    if (read.size() != 2 * state.playerCount)
        return false;
    for (int p = 1; p <= state.playerCount; ++p) {
        if (read[2 * p - 2] != state.players[p].name || read[2 * p - 1] != state.players[p].answer)
            return false;
    }
    return true;
}

// A plain QString copy would share the storage; building from the characters allocates a separate
// one.
QString OwnCopy(const QString& text) {
    return QString(text.constData(), text.size());
}

QStringList OwnCopyOfTable(const GameState& state) {
    QStringList read;
    for (int p = 1; p <= state.playerCount; ++p)
        read << OwnCopy(state.players[p].name) << OwnCopy(state.players[p].answer);
    return read;
}

// Storage that holds the same stays in use.
template <typename Value> void ReplaceIfChanged(Value& kept, Value now) {
    if (kept != now)
        kept = std::move(now);
}

} // namespace

// A press of Get Answers that changed no answer leaves nothing new on the
// heap, where it would stand in the way of the next press's chat text.
void AnswerBoard::Update(const GameState& state) {
    if (readTableCurrent && TableIs(readTable, state))
        return;
    Rebuild(state);
    readTable = OwnCopyOfTable(state);
    readTableCurrent = true;
}

// What was there stays where it has not changed.
void AnswerBoard::Rebuild(const GameState& state) {
    // Tallied without kept texts first, so that every text shows up separately and can be joined
    // afresh.
    const QList<TallyEntry> texts = TallyNow(state, {});
    QHash<QString, int> groupOfText;
    QList<BoardGroup> built = BuildGroups(texts, JoinTexts(texts), groupOfText);
    AddPlayers(state, built, groupOfText);
    KeptTexts nowKept;
    for (BoardGroup& group : built)
        Settle(group, nowKept);
    QList<BoardGroup> ordered;
    // Each kept text is one of its group's own texts, so the map made for the single texts also
    // finds the group here.
    for (const TallyEntry& entry : TallyNow(state, nowKept))
        ordered.append(built[groupOfText.value(entry.answer)]);
    // Suggestions hold indexes into the ordered list, so they are made after the ordering and
    // before the list is moved away.
    const QList<BoardSuggestion> nowSuggested = Suggest(ordered);
    ReplaceIfChanged(kept, std::move(nowKept));
    ReplaceIfChanged(groups, std::move(ordered));
    ReplaceIfChanged(suggestions, nowSuggested);
}

TextGroups AnswerBoard::JoinTexts(const QList<TallyEntry>& texts) {
    TextGroups joins(texts.size());
    QHash<int, qsizetype> firstOfHostGroup;
    // The host's groups are set before any look-alike join: Join can keep two of them separate
    // only if their numbers are already in place.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (const int host = grouping.JoinedGroup(texts[i].answer)) {
            if (firstOfHostGroup.contains(host))
                joins.Join(i, firstOfHostGroup[host]);
            else
                joins.SetHostGroup(firstOfHostGroup[host] = i, host);
        }
    }
    QHash<QString, qsizetype> ownerOfForm;
    for (qsizetype i = 0; lookAlikeAsOne && i < texts.size(); ++i) {
        // A text kept apart neither joins by its forms nor owns one that a later text could join
        // by.
        if (grouping.IsKeptApart(texts[i].answer))
            continue;
        // The first text with a form owns it. A text sharing one form with a and another with b
        // therefore brings a and b together, unless their host groups differ.
        for (const QString& form : FormsOf(texts[i].answer).SureForms()) {
            if (ownerOfForm.contains(form))
                joins.Join(i, ownerOfForm[form]);
            else
                ownerOfForm.insert(form, i);
        }
    }
    return joins;
}

// The kept text, chosen by the host or else the first in tally order, and
// who made the group.
void AnswerBoard::Settle(BoardGroup& group, KeptTexts& keptTexts) const {
    const auto chosen =
        std::find_if(group.answers.begin(), group.answers.end(),
                     [this](const BoardAnswer& answer) { return grouping.IsChosen(answer.text); });
    group.kept = chosen != group.answers.end() ? chosen->text : group.answers.first().text;
    const bool byHost =
        std::any_of(group.answers.begin(), group.answers.end(), [this](const BoardAnswer& answer) {
            return grouping.JoinedGroup(answer.text) != 0;
        });
    // A group of one text has no maker, even if the host joined that text to others that nobody
    // gives now.
    group.madeBy = group.answers.size() < 2 ? GroupMaker::None
                   : byHost                 ? GroupMaker::Host
                                            : GroupMaker::Rule;
    // Only the texts that give way are entered; the kept text stands for itself.
    for (const BoardAnswer& answer : group.answers) {
        if (answer.text != group.kept)
            keptTexts.insert(answer.text, group.kept);
    }
}

// Every pair of groups is compared: their texts are looked up once.
QList<BoardSuggestion> AnswerBoard::Suggest(const QList<BoardGroup>& board) {
    // This first pass puts every text into the cache, so the lookups below find each one.
    for (const BoardGroup& group : board) {
        for (const BoardAnswer& answer : group.answers)
            FormsOf(answer.text);
    }
    // The cache takes no text from here on, so what it holds stays in place.
    std::vector<std::vector<ComparedText>> texts(size_t(board.size()));
    for (int group = 0; group < board.size(); ++group) {
        for (const BoardAnswer& answer : board[group].answers)
            texts[size_t(group)].push_back(
                {&*forms.constFind(answer.text), grouping.IsKeptApart(answer.text)});
    }
    QList<BoardSuggestion> found;
    for (int first = 0; first < board.size(); ++first) {
        for (int second = first + 1; second < board.size(); ++second) {
            if (const LookAlikeRule rule = RuleBetween(texts[size_t(first)], texts[size_t(second)]);
                rule != LookAlikeRule::None)
                found.append({first, second, rule});
        }
    }
    return found;
}

// The reference holds only until the next new text is inserted, which may move the entries.
const LookAlikeForms& AnswerBoard::FormsOf(const QString& text) {
    auto found = forms.find(text);
    if (found == forms.end())
        found = forms.insert(text, PrepareLookAlike(text));
    return *found;
}

// An index outside the board gives an empty list, which makes KeepText leave the grouping alone.
QStringList AnswerBoard::TextsOf(int group) const {
    QStringList texts;
    if (group >= 0 && group < groups.size()) {
        for (const BoardAnswer& answer : groups[group].answers)
            texts << answer.text;
    }
    return texts;
}

void AnswerBoard::UpdateAfterChange(const GameState& state) {
    // A host command leaves the player table as it was, so without this Update would return early
    // and show the old groups.
    readTableCurrent = false;
    Update(state);
}

// Only marks the board as out of date; the groups change at the next Update.
void AnswerBoard::SetCountLookAlikeAsOne(bool on) {
    lookAlikeAsOne = on;
    readTableCurrent = false;
}

// Kept under the text of the largest group, the first in tally order on a
// tie, whatever the answers do later.
void AnswerBoard::SameAnswer(const GameState& state, QList<int> chosenGroups) {
    chosenGroups.removeIf([this](int group) { return group < 0 || group >= groups.size(); });
    // In ascending order, with only a larger count taking over, a tie goes to the lower index:
    // counts 3, 5, 5 at groups 1, 2, 4 choose group 2.
    std::sort(chosenGroups.begin(), chosenGroups.end());
    if (chosenGroups.size() >= 2) {
        QStringList texts;
        int largest = chosenGroups.first();
        for (int group : chosenGroups) {
            texts << TextsOf(group);
            if (groups[group].count > groups[largest].count)
                largest = group;
        }
        grouping.Join(texts, groups[largest].kept);
    }
    UpdateAfterChange(state);
}

void AnswerBoard::Split(const GameState& state, int group) {
    grouping.Split(TextsOf(group));
    UpdateAfterChange(state);
}

void AnswerBoard::KeepText(const GameState& state, int group, const QString& text) {
    const QStringList texts = TextsOf(group);
    if (texts.contains(text))
        grouping.Keep(texts, text);
    UpdateAfterChange(state);
}

void AnswerBoard::Clear() {
    // Everything else goes with the fresh board, including the cached forms and the last reading,
    // so the next Update rebuilds.
    const bool option = lookAlikeAsOne;
    *this = AnswerBoard();
    lookAlikeAsOne = option;
}

} // namespace quorvel
