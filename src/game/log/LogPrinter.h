#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace quorvel {

// Builds the lines of the game log item by item, keeping the column (the
// 1-based place in the current line at which the next character goes) for
// the tab rule. Every line ends with CR LF.
class LogPrinter {
public:
    LogPrinter& Print(QStringView item);
    LogPrinter& PrintInteger(qint16 value);
    LogPrinter& PrintSingle(float value);

    // Spaces up to column n; at column n nothing; beyond it the line is
    // ended and the new line gets n - 1 spaces.
    LogPrinter& TabTo(int column);

    LogPrinter& EndLine();

    const QString& Text() const { return text; }

private:
    qsizetype Column() const { return text.size() - lineStart + 1; }

    QString text;
    qsizetype lineStart = 0;
};

} // namespace quorvel
