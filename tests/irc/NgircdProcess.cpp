/*
 * Runs one real ngircd server for a test, from writing its configuration to ending its process. A
 * start writes the settings gathered so far into a file in the temporary folder, launches the
 * binary in the foreground and reads its output until it reports that it is ready. TLS and the
 * locked channel therefore have to be settled before a start, since the file is written only then.
 * The ports picked first stay for later starts, so clients can find a restarted server again.
 */
#include "NgircdProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>

#include <tuple>

namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kPortTries = 5;

// Both probes listen at once, so the two ports differ.
std::pair<quint16, quint16> FreePorts() {
    // Port 0 lets the system choose. Both probes close when the function returns, which frees the
    // ports for the server but also for others.
    QTcpServer first;
    QTcpServer second;
    first.listen(QHostAddress::LocalHost, 0);
    second.listen(QHostAddress::LocalHost, 0);
    return {first.serverPort(), second.serverPort()};
}

} // namespace

NgircdProcess::NgircdProcess() {
    // Launch reads only standard output, so what the server logs on standard error has to arrive
    // there too.
    process.setProcessChannelMode(QProcess::MergedChannels);
}

NgircdProcess::~NgircdProcess() {
    Stop();
}

QString NgircdProcess::Binary() {
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("ngircd"));
    if (!onPath.isEmpty())
        return onPath;
    return QStandardPaths::findExecutable(QStringLiteral("ngircd"),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

bool NgircdProcess::Start(const QString& password) {
    // A known port is kept and gets a single try, because clients may still be reconnecting to it.
    if (port != 0) {
        WriteConfig(password);
        return Launch();
    }
    // Another program may take the free port before the server does.
    for (int attempt = 0; attempt < kPortTries; ++attempt) {
        std::tie(port, tlsPort) = FreePorts();
        WriteConfig(password);
        if (Launch())
            return true;
    }
    return false;
}

void NgircdProcess::WriteConfig(const QString& password) {
    QFile config(dir.filePath(QStringLiteral("ngircd.conf")));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QByteArray text = "[Global]\n"
                      "Name = irc.quorvel.test\n"
                      "Info = Quorvel test server\n"
                      "AdminInfo1 = Quorvel tests\n"
                      "Listen = 127.0.0.1\n"
                      "MotdPhrase = Quorvel tests\n"
                      "Ports = " +
                      QByteArray::number(port) + "\n";
    // This has to come before the next section header, as the server reads it as part of [Global].
    if (!password.isEmpty())
        text += "Password = " + password.toUtf8() + "\n";
    text += "[Limits]\n"
            "MaxNickLength = 30\n"
            "MaxPenaltyTime = 0\n"
            "MaxConnectionsIP = 0\n"
            "[Options]\n"
            "PAM = no\n"
            "Ident = no\n"
            "DNS = no\n";
    // The first line still belongs to [Options] above, so this block must follow it directly. P
    // keeps #quiz in being without members, and k demands the key.
    if (lockedChannel)
        text += QByteArray("OperCanUseMode = yes\n[Operator]\nName = ") + kOperator +
                "\nPassword = " + kOperator +
                "\n[Channel]\nName = #quiz\nModes = +Pk\nKey = " + kChannelKey + "\n";
    if (tls)
        text += "[SSL]\nCertFile = " + CertificatePath().toUtf8() +
                "\nKeyFile = " + dir.filePath(QStringLiteral("key.pem")).toUtf8() +
                "\nPorts = " + QByteArray::number(tlsPort) + "\n";
    // The file is closed as it goes out of scope, so the text is written out before Launch runs.
    config.write(text);
}

bool NgircdProcess::OfferTls() {
    const QString request = dir.filePath(QStringLiteral("server.csr"));
    tls = MakeAuthority(QStringLiteral("ca")) && MakeAuthority(QStringLiteral("other-ca")) &&
          OpenSsl({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), dir.filePath(QStringLiteral("key.pem")),
                   QStringLiteral("-out"), request}) &&
          OpenSsl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request,
                   QStringLiteral("-CA"), AuthorityPath(), QStringLiteral("-CAkey"),
                   dir.filePath(QStringLiteral("ca-key.pem")), QStringLiteral("-CAcreateserial"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-copy_extensions"),
                   QStringLiteral("copy"), QStringLiteral("-out"), CertificatePath()});
    return tls;
}

bool NgircdProcess::MakeAuthority(const QString& name) {
    return OpenSsl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                    QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                    QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                    QStringLiteral("/CN=Quorvel test authority ") + name, QStringLiteral("-keyout"),
                    dir.filePath(name + QStringLiteral("-key.pem")), QStringLiteral("-out"),
                    dir.filePath(name + QStringLiteral(".pem"))});
}

bool NgircdProcess::OpenSsl(const QStringList& arguments) {
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.setStandardOutputFile(QProcess::nullDevice());
    openssl.start(QStringLiteral("openssl"), arguments);
    return openssl.waitForFinished(kStartTimeoutMs) &&
           openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

// Ready once it says so; a port that another program holds ends it at once.
bool NgircdProcess::Launch() {
    process.start(Binary(), {QStringLiteral("-n"), QStringLiteral("-f"),
                             dir.filePath(QStringLiteral("ngircd.conf"))});
    if (!process.waitForStarted(kStartTimeoutMs))
        return false;
    QByteArray output;
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired() && process.state() == QProcess::Running) {
        process.waitForReadyRead(int(deadline.remainingTime()));
        // The ready message may arrive in pieces, so the output is gathered before it is searched.
        output += process.readAll();
        if (output.contains(" ready."))
            return true;
    }
    // After a timeout the process still runs and must end before another try can start it.
    Stop();
    return false;
}

void NgircdProcess::Stop() {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // A server that has not ended ten seconds after the request is killed.
    if (!process.waitForFinished(kStartTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
}
