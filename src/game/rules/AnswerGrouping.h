#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quorvel {

// What the host decided about the answers of the open question, each
// answer known by its lower-case text, so that a later ESP with a grouped
// text joins its group: which texts he made one answer, which he split off
// a group that the look-alike rule made, and which text he chose to keep.
class AnswerGrouping {
public:
    // The texts become one answer, kept under the text kept, with the texts
    // of every group they were in.
    void Join(const QStringList& texts, const QString& kept);
    // Undoes the host's grouping of the texts; texts that only the rule
    // put together are kept apart from it instead.
    void Split(const QStringList& texts);
    // The group of the texts is tallied under kept from now on.
    void Keep(const QStringList& texts, const QString& kept);

    // The host's group of the text; 0 when the host grouped it with none.
    int JoinedGroup(const QString& text) const { return joined.value(text); }
    bool IsKeptApart(const QString& text) const { return apart.contains(text); }
    bool IsChosen(const QString& text) const { return chosen.contains(text); }

private:
    QSet<int> GroupsOf(const QStringList& texts) const;
    void ForgetChoices(const QStringList& texts);

    QHash<QString, int> joined;
    int lastGroup = 0;
    QSet<QString> apart;
    QSet<QString> chosen;
};

} // namespace quorvel
