#pragma once

#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTest>

// Whole files for fixtures and results; an unreadable file reads as empty.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every file under the folder that holds the bytes.
inline QStringList FilesHolding(const QString& folder, const QByteArray& bytes) {
    QStringList holding;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (ReadFile(path).contains(bytes))
            holding << path;
    }
    return holding;
}
