#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Debian's ngircd on a free loopback port, with a configuration written into
// a temporary folder: no penalties, no look-ups, a short MOTD.
class NgircdProcess {
public:
    NgircdProcess();
    ~NgircdProcess();

    // The installed server, empty when there is none.
    static QString Binary();

    // The first start picks the port; a later one serves the same port again.
    bool Start(const QString& password = {});
    void Stop();
    quint16 Port() const { return port; }

private:
    bool Launch();
    void WriteConfig(const QString& password);

    QTemporaryDir dir;
    QProcess process;
    quint16 port = 0;
};
