#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <map>
#include <memory>

namespace quorvel {

enum class HistoryFault {
    None,
    // Not a database, or one whose pages do not hold together.
    Damaged,
    // Cannot be opened, read or written just now: no rights, a full disk.
    Unavailable,
    // Written by a later version of the program, whose tables this one does
    // not know.
    Newer,
};

struct HistoryFailure {
    HistoryFault fault = HistoryFault::None;
    QString text; // SQLite's own words
};

// The statements that lead the schema from one version to the next.
using Migration = QStringList;

// The history file's one connection (Qt SQL, SQLite), and the version of
// its schema. The file is kept in write-ahead logging with its foreign keys
// checked, and every update runs as one transaction, so that a kill leaves
// it as it was before the update or after it.
class HistoryDatabase {
public:
    // migrations[v] leads from version v to v + 1; a new file has version 0.
    explicit HistoryDatabase(QList<Migration> migrations);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    // Opens the file, creating it when there is none, and brings its schema
    // up to date. False with Failure() telling why.
    [[nodiscard]] bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return open; }
    int SchemaVersion() const { return version; }

    // Runs work in one transaction: committed when work returns true, rolled
    // back when it or the commit fails.
    [[nodiscard]] bool Update(const std::function<bool()>& work);
    // Runs work on one snapshot of the file, taking no write lock, so that
    // what it reads holds together while another connection writes.
    [[nodiscard]] bool Read(const std::function<bool()>& work);

    // Moves the write-ahead log's pages into the file; closing does it too.
    bool Checkpoint();

    // Runs sql with values bound in order and gives the query to read its
    // rows from; null after a failure. A statement is prepared once per
    // connection, so a caller reads its rows before running the same
    // statement again.
    [[nodiscard]] QSqlQuery* Run(const QString& sql, const QVariantList& values = {});
    // The first value of the first row; an invalid value when there is none.
    QVariant Value(const QString& sql, const QVariantList& values = {});

    const HistoryFailure& Failure() const { return failure; }

private:
    bool Configure();
    bool Migrate();
    void Fail(HistoryFault fault, const QString& text);
    void ResetStatements();

    QList<Migration> migrations;
    QString connectionName;
    bool open = false;
    int version = 0;
    HistoryFailure failure;
    std::map<QString, std::unique_ptr<QSqlQuery>> statements;
};

} // namespace quorvel
