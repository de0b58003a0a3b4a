#pragma once

#include "FileError.h"

#include <QString>

namespace quorvel {

// The "Program Error" box of a failed save: description, number, and
// "Error with file " with the file's name, one to a line.
QString WriteFailureText(const FileError& error, const QString& fileName);

} // namespace quorvel
