/*
 * Collects log text in one string and derives the column from where the current line starts.
 */
#include "LogPrinter.h"

#include "LogNumber.h"
#include "files/SectionFormat.h"

namespace quorvel {

LogPrinter& LogPrinter::Print(QStringView item) {
    text += item;
    return *this;
}

LogPrinter& LogPrinter::PrintInteger(qint16 value) {
    return Print(NumberText(value));
}

LogPrinter& LogPrinter::PrintSingle(float value) {
    return Print(LogSingleItem(value));
}

LogPrinter& LogPrinter::TabTo(int column) {
    // From column 43, TabTo(40) ends the line, which puts the column back to 1, then adds 39
    // spaces.
    if (Column() > column)
        EndLine();
    text += QString(column - Column(), u' ');
    return *this;
}

LogPrinter& LogPrinter::EndLine() {
    text += u"\r\n";
    lineStart = text.size();
    return *this;
}

} // namespace quorvel
