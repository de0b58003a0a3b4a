#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct pg_conn;
struct pg_result;

namespace quorvel {

// The rows of one statement, or why there are none: the server's words and
// its SQLSTATE.
class PgRows {
public:
    PgRows() = default;
    explicit PgRows(pg_result* result);

    explicit operator bool() const { return failure.isEmpty(); }
    int Count() const;
    QString Text(int row, int column) const;
    QByteArrayView Bytes(int row, int column) const; // as long as the rows live
    qint64 Number(int row, int column) const;
    double Real(int row, int column) const;
    bool IsNull(int row, int column) const;

    QString failure;
    QString sqlState;

private:
    std::shared_ptr<pg_result> result;
};

// A statement's values, in order, as text; none stands for NULL.
using PgValues = QList<std::optional<QString>>;

// One libpq connection. Every statement's values are bound as parameters,
// never written into its text.
class PgConnection {
public:
    PgConnection();
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Connects with these libpq keywords; what is left out comes from the
    // environment (PGHOST, PGPORT, PGUSER, ~/.pgpass ...), and a "dbname"
    // may be a whole connection string. Empty, or libpq's reason.
    QString Connect(const QList<std::pair<QString, QString>>& keywords);
    bool Connected() const;
    // Whether the server asked the last Connect for its password: it was
    // reached, and a failure was its refusal.
    bool AskedForPassword() const { return askedForPassword; }

    PgRows Run(const QString& sql, const PgValues& values = {});
    // Runs a statement whose rows are handed to `each` as they arrive
    // (libpq's single-row mode), so that the caller's work on them goes on
    // while the server still sends. Gives the outcome; on a failure, the
    // rows handed before it are not the whole result.
    PgRows RunEachRow(const QString& sql, const PgValues& values,
                      const std::function<void(const PgRows& rows, int row)>& each);
    // Runs work in one transaction, committed when it returns empty; tried
    // again when two transactions ran into each other. Empty or the reason.
    QString Transaction(const std::function<QString()>& work);

    // A name quoted as an identifier (libpq's quoting), for the statements
    // that take no parameters (CREATE ROLE and the like).
    QString Identifier(const QString& name) const;
    QString Literal(const QString& text) const;
    // The password as the server keeps it (SCRAM), made here so that the
    // password itself never reaches the server's statements or logs.
    std::optional<QString> EncryptedPassword(const QString& role, const QString& password);
    QString LastError() const;

private:
    PgRows Outcome(PgRows rows);

    pg_conn* connection = nullptr;
    bool askedForPassword = false;
    QString lastState; // of the last statement run
};

// libpq's words, without the line ends it puts after them.
QString PgWords(const char* message);

} // namespace quorvel
