#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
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
    // Before a start: #quiz is there from the start with the key kChannelKey,
    // and the operator kOperator may lift it, so that nobody joins without
    // the key until then.
    void LockChannel() { lockedChannel = true; }
    static constexpr const char* kChannelKey = "sesame";
    static constexpr const char* kOperator = "boss";
    void Stop();
    quint16 Port() const { return port; }

    // Before the start: serve TLS too, with a certificate for 127.0.0.1
    // signed by an authority of the server's own, both made afresh. False
    // when they could not be made.
    bool OfferTls();
    quint16 TlsPort() const { return tlsPort; }
    QString CertificatePath() const { return dir.filePath(QStringLiteral("cert.pem")); }
    // The authority's certificate, and that of another one that signed nothing here.
    QString AuthorityPath() const { return dir.filePath(QStringLiteral("ca.pem")); }
    QString OtherAuthorityPath() const { return dir.filePath(QStringLiteral("other-ca.pem")); }

private:
    bool Launch();
    bool MakeAuthority(const QString& name);
    bool OpenSsl(const QStringList& arguments);
    void WriteConfig(const QString& password);

    QTemporaryDir dir;
    QProcess process;
    quint16 port = 0;
    quint16 tlsPort = 0;
    bool tls = false;
    bool lockedChannel = false;
};
