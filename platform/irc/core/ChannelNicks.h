#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace irc {

// Who is in the channel, as the server's name list and the joins, parts,
// kicks, quits and nick changes since tell it. Nicks compare without regard
// to case, as IRC servers compare them.
class ChannelNicks : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // One reply of the server's name list ("@Ann +Bob Cy"); a new list
    // starts after its end.
    void TakeNameReply(const QString& names);
    void EndNameList();
    void Add(const QString& nick);
    void Remove(const QString& nick);
    void Rename(const QString& from, const QString& to);
    void Clear();
    // Sorted without regard to case.
    const QStringList& Nicks() const { return nicks; }
    bool Contains(const QString& nick) const;

signals:
    void changed();

private:
    qsizetype IndexOf(const QString& nick) const;
    void Sort();

    QStringList nicks;
    QStringList listing;
    bool listed = true;
};

} // namespace irc
