/*
 * Wraps libpq: connects, runs statements with bound values, reads results as text, quotes names
 * and repeats transactions that collided. Each statement passes through Outcome, which puts the
 * connection's own message in place when the connection is gone and keeps the statement's
 * SQLSTATE. Transaction depends on that state to decide whether another try is worthwhile. A
 * result counts as good exactly when its failure text is empty.
 */
#include "PgConnection.h"

#include <libpq-fe.h>

#include <QByteArrayList>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// Deadlock and serialization failure: the work is sound, its timing was not.
bool RanIntoAnother(const QString& sqlState) {
    return sqlState == u"40P01"_s || sqlState == u"40001"_s;
}

// Counts the first attempt too, so a transaction is repeated at most four times.
constexpr int kTries = 5;

// A statement's values as libpq takes them, alive as long as this is.
class PgParameters {
public:
    // The pointers are taken only once all texts are in place, as they point into them. NULL
    // becomes a null pointer, while an empty string stays a pointer to an empty text, so the
    // server can tell them apart.
    explicit PgParameters(const PgValues& values) {
        for (const std::optional<QString>& value : values)
            texts << (value ? value->toUtf8() : QByteArray());
        for (qsizetype i = 0; i < values.size(); ++i)
            pointers << (values[i] ? texts[i].constData() : nullptr);
    }

    int Count() const { return int(pointers.size()); }
    const char* const* Values() const { return pointers.constData(); }

private:
    QByteArrayList texts;
    QList<const char*> pointers;
};

} // namespace

QString PgWords(const char* message) {
    return QString::fromUtf8(message).trimmed();
}

// Takes over the result; copies share it, and the last one clears it. For a null result libpq
// reports a fatal error, so PgRows(nullptr) is a failure, unlike a default PgRows.
PgRows::PgRows(pg_result* taken) : result(taken, PQclear) {
    const ExecStatusType status = PQresultStatus(taken);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_SINGLE_TUPLE) {
        const char* primary = PQresultErrorField(taken, PG_DIAG_MESSAGE_PRIMARY);
        failure = primary ? PgWords(primary) : PgWords(PQresultErrorMessage(taken));
        // An error without words would pass for success, since only the failure text is tested, so
        // the status name stands in.
        if (failure.isEmpty())
            failure = QString::fromUtf8(PQresStatus(status));
        sqlState = QString::fromLatin1(PQresultErrorField(taken, PG_DIAG_SQLSTATE));
    }
}

int PgRows::Count() const {
    return result ? PQntuples(result.get()) : 0;
}

QString PgRows::Text(int row, int column) const {
    const pg_result* rows = result.get();
    return QString::fromUtf8(PQgetvalue(rows, row, column), PQgetlength(rows, row, column));
}

QByteArrayView PgRows::Bytes(int row, int column) const {
    return {PQgetvalue(result.get(), row, column), PQgetlength(result.get(), row, column)};
}

// Results come in text format and are parsed here. NULL reads as an empty text and so gives 0;
// IsNull tells it from a real 0.
qint64 PgRows::Number(int row, int column) const {
    return QByteArrayView(PQgetvalue(result.get(), row, column)).toLongLong();
}

double PgRows::Real(int row, int column) const {
    return QByteArrayView(PQgetvalue(result.get(), row, column)).toDouble();
}

bool PgRows::IsNull(int row, int column) const {
    return PQgetisnull(result.get(), row, column) != 0;
}

PgConnection::PgConnection() = default;

PgConnection::~PgConnection() {
    PQfinish(connection);
}

QString PgConnection::Connect(const QList<std::pair<QString, QString>>& keywords) {
    // A second Connect closes the earlier connection first; for none at all PQfinish does nothing.
    PQfinish(connection);
    QByteArrayList names;
    QByteArrayList values;
    for (const auto& [name, value] : keywords) {
        names << name.toUtf8();
        values << value.toUtf8();
    }
    // These only point into the byte lists above, which must stay unchanged until the connect call
    // returns.
    QList<const char*> nameList;
    QList<const char*> valueList;
    for (qsizetype i = 0; i < names.size(); ++i) {
        nameList << names[i].constData();
        valueList << values[i].constData();
    }
    // libpq finds the end of both lists by a null entry.
    nameList << nullptr;
    valueList << nullptr;
    connection = PQconnectdbParams(nameList.constData(), valueList.constData(), 1);
    if (!connection)
        return u"out of memory"_s;
    // Read before the status is looked at, because a failed connection is released below and could
    // no longer be asked.
    askedForPassword = PQconnectionUsedPassword(connection) != 0;
    if (PQstatus(connection) == CONNECTION_OK) {
        // Texts go out and come back as UTF-8 throughout this class, whatever encoding the
        // environment would have chosen.
        PQsetClientEncoding(connection, "UTF8");
        // The server's notices ("already exists, skipping") are no news to
        // anyone here.
        PQsetNoticeProcessor(
            connection, [](void*, const char*) {}, nullptr);
        return {};
    }
    // The message belongs to the connection, so it is copied before PQfinish frees it.
    const QString why = LastError();
    PQfinish(connection);
    connection = nullptr;
    return why;
}

bool PgConnection::Connected() const {
    return connection && PQstatus(connection) == CONNECTION_OK;
}

// No parameter types are given, so the server infers them from the statement; the last 0 asks for
// text results, which Number and Real parse.
PgRows PgConnection::Run(const QString& sql, const PgValues& values) {
    if (!connection)
        return Outcome(PgRows());
    const PgParameters parameters(values);
    return Outcome(PgRows(PQexecParams(connection, sql.toUtf8().constData(), parameters.Count(),
                                       nullptr, parameters.Values(), nullptr, nullptr, 0)));
}

PgRows PgConnection::RunEachRow(const QString& sql, const PgValues& values,
                                const std::function<void(const PgRows& rows, int row)>& each) {
    if (!connection)
        return Outcome(PgRows());
    const PgParameters parameters(values);
    if (PQsendQueryParams(connection, sql.toUtf8().constData(), parameters.Count(), nullptr,
                          parameters.Values(), nullptr, nullptr, 0) != 1) {
        PgRows unsent;
        unsent.failure = LastError();
        return Outcome(std::move(unsent));
    }
    // Without single-row mode the rows come in one result, handed the same.
    PQsetSingleRowMode(connection);
    // Starts as a failure and is replaced by the closing result. Three rows arrive as three
    // single-row results and then an empty one, which becomes the outcome; a failure midway
    // arrives as an error result and becomes it instead.
    PgRows outcome(nullptr);
    // Has to run until libpq gives null, or the connection would refuse the next statement as
    // still busy.
    while (pg_result* result = PQgetResult(connection)) {
        const PgRows rows(result);
        for (int row = 0; rows && row < rows.Count(); ++row)
            each(rows, row);
        if (PQresultStatus(result) != PGRES_SINGLE_TUPLE)
            outcome = rows;
    }
    return Outcome(std::move(outcome));
}

// The statement's result, or why there is none when the connection failed.
PgRows PgConnection::Outcome(PgRows rows) {
    if (!connection)
        rows.failure = u"not connected"_s;
    else if (!rows && !Connected())
        rows.failure = LastError();
    lastState = rows.sqlState;
    return rows;
}

// Work may run up to five times, so it must start afresh on each call and should return as soon as
// a statement fails: only the last statement's state decides on a repeat.
QString PgConnection::Transaction(const std::function<QString()>& work) {
    QString why;
    for (int tries = 0; tries < kTries; ++tries) {
        if (const PgRows begun = Run(u"BEGIN"_s); !begun)
            return begun.failure;
        why = work();
        if (why.isEmpty()) {
            const PgRows committed = Run(u"COMMIT"_s);
            if (committed)
                return {};
            why = committed.failure;
            // A failed COMMIT has already ended the transaction, so no ROLLBACK is sent before the
            // next try.
            if (!RanIntoAnother(committed.sqlState))
                return why;
            continue;
        }
        // Saved first, because the ROLLBACK is a statement too and overwrites lastState.
        const QString state = lastState;
        static_cast<void>(Run(u"ROLLBACK"_s));
        if (!RanIntoAnother(state))
            return why;
    }
    // Reached only when the last try collided as well; gives that try's reason.
    return why;
}

// The result includes the double quotes, and those inside are doubled: a"b becomes "a""b". libpq
// allocates the text, so PQfreemem releases it.
QString PgConnection::Identifier(const QString& name) const {
    const QByteArray bytes = name.toUtf8();
    char* quoted = PQescapeIdentifier(connection, bytes.constData(), size_t(bytes.size()));
    const QString text = QString::fromUtf8(quoted);
    PQfreemem(quoted);
    return text;
}

// For values rather than names, in single quotes: it's becomes 'it''s'.
QString PgConnection::Literal(const QString& text) const {
    const QByteArray bytes = text.toUtf8();
    char* quoted = PQescapeLiteral(connection, bytes.constData(), size_t(bytes.size()));
    const QString literal = QString::fromUtf8(quoted);
    PQfreemem(quoted);
    return literal;
}

// Gives none when libpq cannot make the hash; LastError then has its reason.
std::optional<QString> PgConnection::EncryptedPassword(const QString& role,
                                                       const QString& password) {
    char* made = PQencryptPasswordConn(connection, password.toUtf8().constData(),
                                       role.toUtf8().constData(), "scram-sha-256");
    if (!made)
        return std::nullopt;
    const QString text = QString::fromUtf8(made);
    PQfreemem(made);
    return text;
}

QString PgConnection::LastError() const {
    return connection ? PgWords(PQerrorMessage(connection)) : u"not connected"_s;
}

} // namespace quorvel
