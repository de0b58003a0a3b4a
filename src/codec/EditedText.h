#pragma once

#include <QByteArrayView>
#include <QString>

namespace quorvel {

// The text of a file that a host may write in any editor (question, macro
// and prize files). Valid UTF-8 that holds a byte above 0x7F, a byte order
// mark among them, is read as UTF-8 without its byte order mark; any other
// file is Windows-1252, so the files of earlier installs read byte for byte.
QString FromEditedText(QByteArrayView bytes);

} // namespace quorvel
