/*
 * Puts description, number and file name on three lines: "Disk full", "61", "Error with file
 * a.txt".
 */
#include "FileFailureText.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

QString WriteFailureText(const FileError& error, const QString& fileName) {
    return error.description + u"\r\n"_s + QString::number(error.number) +
           u"\r\nError with file "_s + fileName;
}

} // namespace quorvel
