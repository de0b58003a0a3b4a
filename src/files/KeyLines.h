#pragma once

#include "FileBytes.h"
#include "FileOperation.h"
#include "LineReader.h"
#include "LineWriter.h"
#include "SectionFormat.h"

#include <QFileInfo>

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <functional>
#include <optional>

// A section of "Key=value" lines kept from a record: each key with how its
// value is written and how it is read back. A value that does not read
// leaves the record's own value, so a broken line costs only that field.

namespace quorvel {

template <typename Record> struct KeyLine {
    QStringView written;
    std::function<QString(const Record&)> value;
    std::function<void(Record&, const QString&)> read;
    // Written only when it holds a value, so that a file without it reads as before.
    bool optional = false;
};

// Reads the line into the record when its key, in any letter case, is one of keys.
template <typename Keys, typename Record>
void ReadKeyLine(const Keys& keys, Record& record, const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0)
        return;
    const QString key = line.left(equals).toLower();
    for (const KeyLine<Record>& known : keys) {
        if (key == known.written.toString().toLower()) {
            known.read(record, line.mid(equals + 1));
            return;
        }
    }
}

// The keys in their order, each as "Key=value".
template <typename Keys, typename Record>
void WriteKeyLines(const Keys& keys, const Record& record, LineWriter& out) {
    for (const KeyLine<Record>& key : keys) {
        const QString value = key.value(record);
        if (!key.optional || !value.isEmpty())
            out.WriteLine(QString(key.written + u'=' + value));
    }
}

// The record as the file's section ("[Name]") holds it: the keys of that
// section only; the record as it was when the file cannot be read.
template <typename Keys, typename Record>
void ReadKeyFile(const QString& path, QStringView section, const Keys& keys, Record& record) {
    QByteArray bytes;
    if (ReadFileBytes(path, bytes).IsError())
        return;
    const QString heading = QString(u'[') + section.toString().toLower() + u']';
    LineReader in(bytes);
    QString line;
    bool inSection = false;
    while (!in.ReadLine(line).IsError()) {
        if (line.startsWith(u'['))
            inSection = BeginsWith(line, heading);
        else if (inSection)
            ReadKeyLine(keys, record, line);
    }
}

// The file as its one section of the record's keys, then an empty line.
template <typename Keys, typename Record>
[[nodiscard]] FileOutcome WriteKeyFile(const QString& path, QStringView section, const Keys& keys,
                                       const Record& record) {
    return SaveLines(path, QFileInfo(path).fileName(), [&](LineWriter& out) {
        out.WriteLine(QString(QString(u'[') + section.toString() + u']'));
        WriteKeyLines(keys, record, out);
        out.WriteLine(u"");
    });
}

// The flag the text reads as (see ReadTrueFalse), or fallback when it reads as none.
bool FlagOr(const QString& text, bool fallback);

// A TCP port, 1 to 65535, spaces around it allowed.
std::optional<quint16> PortNumber(const QString& text);

} // namespace quorvel
