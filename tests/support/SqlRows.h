#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// A look at a history file with plain SQL of the test's own.

// The rows that sql (the test's own text) gives on the history file, each
// as its values joined by "|".
inline QStringList QueryRows(const QString& path, const QString& sql) {
    QStringList rows;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-look"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(sql, db);
            while (query.next()) {
                QStringList values;
                for (int column = 0; column < query.record().count(); ++column)
                    values << query.value(column).toString();
                rows << values.join(u'|');
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-look"));
    return rows;
}

// A whole table; the tables without row ids come in the order of their keys.
inline QStringList TableRows(const QString& path, const QString& table) {
    return QueryRows(path, QStringLiteral("SELECT * FROM ") + table);
}
