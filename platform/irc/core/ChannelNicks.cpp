/*
 * Server replies gather in listing while nicks goes on answering lookups, and the end of the list
 * puts the gathered names in place all at once. Joins, parts and nick changes edit nicks directly
 * between lists. Lookups scan the whole list, so they do not depend on its order.
 */
#include "ChannelNicks.h"

#include <algorithm>
#include <utility>

namespace irc {
namespace {

// The marks in front of a nick in a name list: operator, voice and the like.
const QString kModeMarks = QStringLiteral("~&@%+");

QString WithoutMarks(const QString& name) {
    // Several marks may stand in a row: "@+Ann" gives "Ann", and "@" alone gives an empty string,
    // which TakeNameReply drops.
    qsizetype start = 0;
    while (start < name.size() && kModeMarks.contains(name[start]))
        ++start;
    return name.mid(start);
}

} // namespace

void ChannelNicks::TakeNameReply(const QString& names) {
    if (listed)
        listing.clear();
    listed = false;
    for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString nick = WithoutMarks(name);
        if (!nick.isEmpty())
            listing << nick;
    }
}

void ChannelNicks::EndNameList() {
    listed = true;
    // The exchange leaves listing empty for the next list; an end with no replies before it
    // therefore empties nicks too.
    nicks = std::exchange(listing, {});
    Sort();
}

void ChannelNicks::Add(const QString& nick) {
    if (IndexOf(nick) >= 0)
        return;
    nicks << nick;
    Sort();
}

void ChannelNicks::Remove(const QString& nick) {
    const qsizetype at = IndexOf(nick);
    if (at < 0)
        return;
    nicks.removeAt(at);
    emit changed();
}

void ChannelNicks::Rename(const QString& from, const QString& to) {
    const qsizetype at = IndexOf(from);
    if (at < 0)
        return;
    nicks[at] = to;
    // The new name may belong elsewhere in the order; a change of case alone is stored and
    // announced as well.
    Sort();
}

void ChannelNicks::Clear() {
    listing.clear();
    listed = true;
    if (nicks.isEmpty())
        return;
    nicks.clear();
    emit changed();
}

bool ChannelNicks::Contains(const QString& nick) const {
    return IndexOf(nick) >= 0;
}

qsizetype ChannelNicks::IndexOf(const QString& nick) const {
    for (qsizetype at = 0; at < nicks.size(); ++at) {
        if (nicks[at].compare(nick, Qt::CaseInsensitive) == 0)
            return at;
    }
    return -1;
}

void ChannelNicks::Sort() {
    std::sort(nicks.begin(), nicks.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    emit changed();
}

} // namespace irc
