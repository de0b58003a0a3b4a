#pragma once

#include "support/PgCluster.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

// TLS on the test's cluster with a CA of the test's own.
namespace pgtest {

inline bool Openssl(const QString& folder, const QStringList& arguments) {
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.start(QStringLiteral("openssl"), arguments);
    return openssl.waitForFinished(30000) && openssl.exitCode() == 0;
}

// A CA of the test's own (ca.crt) and a certificate for "localhost" signed
// by it; and a second CA that signed nothing (other.crt).
inline bool MakeCertificates(const QString& folder) {
    using namespace Qt::Literals::StringLiterals;
    const QStringList key{u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:prime256v1"_s,
                          u"-nodes"_s};
    QFile extensions(folder + u"/server.ext"_s);
    return extensions.open(QIODevice::WriteOnly) &&
           extensions.write("subjectAltName=DNS:localhost\n") > 0 && (extensions.close(), true) &&
           Openssl(folder,
                   QStringList{u"req"_s, u"-x509"_s} + key +
                       QStringList{u"-keyout"_s, u"ca.key"_s, u"-out"_s, u"ca.crt"_s, u"-days"_s,
                                   u"2"_s, u"-subj"_s, u"/CN=League Test CA"_s}) &&
           Openssl(folder, QStringList{u"req"_s, u"-x509"_s} + key +
                               QStringList{u"-keyout"_s, u"other.key"_s, u"-out"_s, u"other.crt"_s,
                                           u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=Another CA"_s}) &&
           Openssl(folder, QStringList{u"req"_s} + key +
                               QStringList{u"-keyout"_s, u"server.key"_s, u"-out"_s,
                                           u"server.csr"_s, u"-subj"_s, u"/CN=localhost"_s}) &&
           Openssl(folder, {u"x509"_s, u"-req"_s, u"-in"_s, u"server.csr"_s, u"-CA"_s, u"ca.crt"_s,
                            u"-CAkey"_s, u"ca.key"_s, u"-CAcreateserial"_s, u"-out"_s,
                            u"server.crt"_s, u"-days"_s, u"2"_s, u"-extfile"_s, u"server.ext"_s});
}

// The server reads its key as the user it runs as, who owns its data.
inline bool HandToTheServer(quorvel::PgConnection& admin, const QString& folder) {
    using namespace Qt::Literals::StringLiterals;
    const quorvel::PgRows data = admin.Run(u"SHOW data_directory"_s);
    struct stat owner {};
    if (!data || stat(data.Text(0, 0).toLocal8Bit().constData(), &owner) != 0)
        return false;
    for (const QString& path :
         QStringList{folder, folder + u"/server.key"_s, folder + u"/server.crt"_s}) {
        if (chown(path.toLocal8Bit().constData(), owner.st_uid, owner.st_gid) != 0)
            return false;
    }
    return chmod((folder + u"/server.key"_s).toLocal8Bit().constData(), 0600) == 0;
}

// The certificates made in folder, and the server's TLS turned on with them
// at a reload, which only connections made after it see; it stays on after
// a restart. Empty, or what failed.
inline QString TurnOnTls(quorvel::PgConnection& admin, const QString& folder) {
    using namespace Qt::Literals::StringLiterals;
    if (!MakeCertificates(folder))
        return u"openssl could not make the certificates"_s;
    if (!HandToTheServer(admin, folder))
        return u"the server could not be given its key"_s;
    for (const auto& [name, value] : {std::pair(u"ssl_cert_file"_s, u"/server.crt"_s),
                                      std::pair(u"ssl_key_file"_s, u"/server.key"_s)}) {
        const quorvel::PgRows set =
            admin.Run(u"ALTER SYSTEM SET "_s + name + u" = "_s + admin.Literal(folder + value));
        if (!set)
            return set.failure;
    }
    for (const QString& sql : {u"ALTER SYSTEM SET ssl = on"_s, u"SELECT pg_reload_conf()"_s}) {
        if (const quorvel::PgRows done = admin.Run(sql); !done)
            return done.failure;
    }
    return {};
}

// Whether a connection made now is offered TLS.
inline bool TlsIsOn(const QString& database) {
    quorvel::PgConnection probe;
    return ConnectAdmin(probe, database).isEmpty() &&
           probe.Run(QStringLiteral("SHOW ssl")).Text(0, 0) == QStringLiteral("on");
}

} // namespace pgtest
