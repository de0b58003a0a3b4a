#include "HistoryDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <atomic>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// SQLite's primary result codes for a file that is not a sound database.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

HistoryFault FaultOf(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == kSqliteCorrupt || code == kSqliteNotADatabase ? HistoryFault::Damaged
                                                                 : HistoryFault::Unavailable;
}

// Qt binds a null string as NULL, which no column of the history takes.
QVariant Bound(const QVariant& value) {
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QString(0, QChar());
    return value;
}

// Each object its own connection, so that two histories never share one.
QString NewConnectionName() {
    // The league's sender makes its own on another thread.
    static std::atomic<int> made = 0;
    return u"quorvel-history-"_s + QString::number(++made);
}

} // namespace

HistoryDatabase::HistoryDatabase(QList<Migration> schemaMigrations)
    : migrations(std::move(schemaMigrations)), connectionName(NewConnectionName()) {}

HistoryDatabase::~HistoryDatabase() {
    Close();
}

bool HistoryDatabase::Open(const QString& path) {
    Close();
    failure = {};
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName);
        connection.setDatabaseName(path);
        connection.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=2000"_s);
        if (!connection.open()) {
            Fail(HistoryFault::Unavailable, connection.lastError().text());
            connection = {};
            QSqlDatabase::removeDatabase(connectionName);
            return false;
        }
    }
    open = true;
    if (Configure() && Migrate())
        return true;
    const HistoryFailure why = failure;
    Close();
    failure = why;
    return false;
}

void HistoryDatabase::Close() {
    statements.clear();
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
    open = false;
    version = 0;
}

// The first statement that reads the file finds out whether it is a
// database at all. In write-ahead logging a commit needs no sync to keep
// the file whole through a kill, only to keep it through a power cut; and
// the log is moved into the file by Checkpoint, never in the middle of an
// update that the host waits for.
bool HistoryDatabase::Configure() {
    return Run(u"PRAGMA journal_mode = WAL"_s) && Run(u"PRAGMA synchronous = NORMAL"_s) &&
           Run(u"PRAGMA wal_autocheckpoint = 0"_s) && Run(u"PRAGMA cache_size = -16384"_s) &&
           Run(u"PRAGMA foreign_keys = ON"_s);
}

bool HistoryDatabase::Checkpoint() {
    return Run(u"PRAGMA wal_checkpoint(TRUNCATE)"_s) != nullptr;
}

bool HistoryDatabase::Migrate() {
    const QVariant stored = Value(u"PRAGMA user_version"_s);
    if (!stored.isValid())
        return false;
    const int found = stored.toInt();
    const int latest = int(migrations.size());
    if (found > latest) {
        Fail(HistoryFault::Newer,
             u"schema version %1, this program knows %2"_s.arg(found).arg(latest));
        return false;
    }
    // Another connection to the file (the league's sender) may have taken
    // the steps meanwhile: the version is read again under the write lock.
    if (found < latest && !Update([&] {
            const QVariant locked = Value(u"PRAGMA user_version"_s);
            if (!locked.isValid())
                return false;
            for (int step = locked.toInt(); step < latest; ++step) {
                for (const QString& sql : migrations[step]) {
                    if (!Run(sql))
                        return false;
                }
            }
            // PRAGMA takes no bound values; the number is the program's own.
            return Run(u"PRAGMA user_version = "_s + QString::number(latest)) != nullptr;
        }))
        return false;
    version = latest;
    return true;
}

bool HistoryDatabase::Update(const std::function<bool()>& work) {
    if (!Run(u"BEGIN IMMEDIATE"_s))
        return false;
    if (work()) {
        ResetStatements();
        if (Run(u"COMMIT"_s))
            return true;
    }
    const HistoryFailure why = failure;
    ResetStatements();
    // The failure told is the one that led here, not the rollback's.
    static_cast<void>(Run(u"ROLLBACK"_s));
    failure = why;
    return false;
}

bool HistoryDatabase::Read(const std::function<bool()>& work) {
    if (!Run(u"BEGIN DEFERRED"_s))
        return false;
    const bool read = work();
    ResetStatements();
    if (read && Run(u"COMMIT"_s))
        return true;
    const HistoryFailure why = failure;
    static_cast<void>(Run(u"ROLLBACK"_s));
    failure = why;
    return false;
}

QSqlQuery* HistoryDatabase::Run(const QString& sql, const QVariantList& values) {
    if (!open) {
        Fail(HistoryFault::Unavailable, u"the history is not open"_s);
        return nullptr;
    }
    std::unique_ptr<QSqlQuery>& statement = statements[sql];
    if (!statement) {
        statement = std::make_unique<QSqlQuery>(QSqlDatabase::database(connectionName, false));
        statement->setForwardOnly(true);
        if (!statement->prepare(sql)) {
            Fail(FaultOf(statement->lastError()), statement->lastError().text());
            statements.erase(sql);
            return nullptr;
        }
    }
    for (qsizetype i = 0; i < values.size(); ++i)
        statement->bindValue(int(i), Bound(values[i]));
    if (!statement->exec()) {
        Fail(FaultOf(statement->lastError()), statement->lastError().text());
        statement->finish();
        return nullptr;
    }
    return statement.get();
}

QVariant HistoryDatabase::Value(const QString& sql, const QVariantList& values) {
    QSqlQuery* query = Run(sql, values);
    if (!query || !query->next())
        return {};
    const QVariant value = query->value(0);
    query->finish();
    return value;
}

void HistoryDatabase::Fail(HistoryFault fault, const QString& text) {
    failure = {fault, text};
}

// A statement whose rows were not all read still holds the file; the end of
// a transaction lets go of every one.
void HistoryDatabase::ResetStatements() {
    for (auto& [sql, statement] : statements)
        statement->finish();
}

} // namespace quorvel
