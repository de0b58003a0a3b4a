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

    // The first start picks the ports; a later one serves the same ports again.
    bool Start(const QString& password = {});
    void Stop();
    quint16 Port() const { return port; }

    // Before the start: serve TLS too, with a certificate for 127.0.0.1 made
    // afresh. False when none could be made.
    bool OfferTls();
    quint16 TlsPort() const { return tlsPort; }
    QString CertificatePath() const { return dir.filePath(QStringLiteral("cert.pem")); }

private:
    bool Launch();
    void WriteConfig(const QString& password);

    QTemporaryDir dir;
    QProcess process;
    quint16 port = 0;
    quint16 tlsPort = 0;
    bool tls = false;
};
