/*
 * Keeps the host's groups by giving texts a shared number; which text a group is kept under is
 * stored separately, so dissolving a group must clear both.
 */
#include "AnswerGrouping.h"

namespace quorvel {

void AnswerGrouping::Join(const QStringList& texts, const QString& kept) {
    const QSet<int> earlier = GroupsOf(texts);
    // Numbers start at 1 because 0 means no group: joining a and b gives 1, then joining b and c
    // moves all three to 2.
    const int group = ++lastGroup;
    // Texts of those groups that no player gives at the moment go along.
    for (auto entry = joined.begin(); entry != joined.end(); ++entry) {
        if (earlier.contains(entry.value()))
            entry.value() = group;
    }
    for (const QString& text : texts)
        joined.insert(text, group);
    Keep(texts, kept);
}

void AnswerGrouping::Split(const QStringList& texts) {
    const QSet<int> groups = GroupsOf(texts);
    // A host's group is dissolved whole, unlisted members included; only without one are the texts
    // set apart.
    if (groups.isEmpty()) {
        for (const QString& text : texts)
            apart.insert(text);
    }
    joined.removeIf([&groups](const auto& entry) { return groups.contains(entry.value()); });
    ForgetChoices(texts);
}

void AnswerGrouping::Keep(const QStringList& texts, const QString& kept) {
    // Must come first, or it would erase kept when that is among the texts.
    ForgetChoices(texts);
    chosen.insert(kept);
}

QSet<int> AnswerGrouping::GroupsOf(const QStringList& texts) const {
    QSet<int> groups;
    for (const QString& text : texts) {
        if (const int group = JoinedGroup(text))
            groups.insert(group);
    }
    return groups;
}

void AnswerGrouping::ForgetChoices(const QStringList& texts) {
    for (const QString& text : texts)
        chosen.remove(text);
}

} // namespace quorvel
