#include "ConnectFile.h"

#include "files/FileBytes.h"
#include "files/FileOperation.h"
#include "files/LineReader.h"
#include "files/LineWriter.h"
#include "files/SectionFormat.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

struct Key {
    QStringView written;
    std::function<QString(const ConnectRecord&)> value;
    std::function<void(ConnectRecord&, const QString&)> read;
    // Written only when it holds a value, so that a file without it reads as before.
    bool optional = false;
};

QString ChoiceWord(ConnectChoice choice) {
    return choice == ConnectChoice::Irc ? u"IRC"_s : u"Room"_s;
}

bool ReadFlag(const QString& text, bool fallback) {
    bool flag = fallback;
    return ReadTrueFalse(text, flag).IsError() ? fallback : flag;
}

void ReadPort(ConnectRecord& record, const QString& text) {
    bool ok = false;
    const uint port = text.trimmed().toUInt(&ok);
    if (ok && port > 0 && port <= 65535)
        record.irc.port = quint16(port);
}

// Written in this order; read in any order and any letter case.
const std::array<Key, 9>& Keys() {
    static const std::array<Key, 9> keys{{
        {u"Last", [](const ConnectRecord& r) { return ChoiceWord(r.lastChoice); },
         [](ConnectRecord& r, const QString& v) {
             r.lastChoice = BeginsWith(v, u"irc") ? ConnectChoice::Irc : ConnectChoice::Room;
         }},
        {u"Server", [](const ConnectRecord& r) { return r.irc.server; },
         [](ConnectRecord& r, const QString& v) { r.irc.server = v; }},
        {u"Port", [](const ConnectRecord& r) { return QString::number(r.irc.port); }, ReadPort},
        {u"TLS", [](const ConnectRecord& r) { return TrueFalseText(r.irc.tls); },
         [](ConnectRecord& r, const QString& v) { r.irc.tls = ReadFlag(v, true); }},
        {u"Nick", [](const ConnectRecord& r) { return r.irc.nick; },
         [](ConnectRecord& r, const QString& v) { r.irc.nick = v; }},
        {u"Channel", [](const ConnectRecord& r) { return r.irc.channel; },
         [](ConnectRecord& r, const QString& v) { r.irc.channel = v; }},
        {u"Account", [](const ConnectRecord& r) { return r.irc.saslAccount; },
         [](ConnectRecord& r, const QString& v) { r.irc.saslAccount = v; }},
        {u"CAFile", [](const ConnectRecord& r) { return r.irc.caFile; },
         [](ConnectRecord& r, const QString& v) { r.irc.caFile = v; }, true},
        {u"Remember", [](const ConnectRecord& r) { return TrueFalseText(r.rememberPassword); },
         [](ConnectRecord& r, const QString& v) { r.rememberPassword = ReadFlag(v, false); }},
    }};
    return keys;
}

void ReadKeyLine(ConnectRecord& record, const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0)
        return;
    const QString key = line.left(equals).toLower();
    for (const Key& known : Keys()) {
        if (key == known.written.toString().toLower()) {
            known.read(record, line.mid(equals + 1));
            return;
        }
    }
}

} // namespace

QString ConnectFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(u"quorvel-connect.ini"_s);
}

ConnectRecord ReadConnectFile(const QString& programFolder) {
    ConnectRecord record;
    QByteArray bytes;
    if (ReadFileBytes(ConnectFilePath(programFolder), bytes).IsError())
        return record;
    LineReader in(bytes);
    QString line;
    while (!in.ReadLine(line).IsError())
        ReadKeyLine(record, line);
    return record;
}

FileOutcome WriteConnectFile(const QString& programFolder, const ConnectRecord& record) {
    const QString path = ConnectFilePath(programFolder);
    return SaveLines(path, QFileInfo(path).fileName(), [&record](LineWriter& out) {
        out.WriteLine(u"[Connect]");
        for (const Key& key : Keys()) {
            const QString value = key.value(record);
            if (!key.optional || !value.isEmpty())
                out.WriteLine(QString(key.written + u'=' + value));
        }
        out.WriteLine(u"");
    });
}

} // namespace quorvel
