#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace quorvel {

// Collects the lines of a file, each ended by CR LF, so the file can be
// written in one piece.
class LineWriter {
public:
    void WriteLine(QStringView line);

    // The whole text in Windows-1252.
    QByteArray Bytes() const;

private:
    QString text;
};

} // namespace quorvel
