#include "ConnectFile.h"

#include "files/FileBytes.h"
#include "files/FileOperation.h"
#include "files/KeyLines.h"
#include "files/LineReader.h"
#include "files/LineWriter.h"
#include "files/SectionFormat.h"

#include <QDir>
#include <QFileInfo>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

using Key = KeyLine<ConnectRecord>;

QString ChoiceWord(ConnectChoice choice) {
    return choice == ConnectChoice::Irc ? u"IRC"_s : u"Room"_s;
}

void ReadPort(ConnectRecord& record, const QString& text) {
    if (const std::optional<quint16> port = PortNumber(text))
        record.irc.port = *port;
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
         [](ConnectRecord& r, const QString& v) { r.irc.tls = FlagOr(v, true); }},
        {u"Nick", [](const ConnectRecord& r) { return r.irc.nick; },
         [](ConnectRecord& r, const QString& v) { r.irc.nick = v; }},
        {u"Channel", [](const ConnectRecord& r) { return r.irc.channel; },
         [](ConnectRecord& r, const QString& v) { r.irc.channel = v; }},
        {u"Account", [](const ConnectRecord& r) { return r.irc.saslAccount; },
         [](ConnectRecord& r, const QString& v) { r.irc.saslAccount = v; }},
        {u"CAFile", [](const ConnectRecord& r) { return r.irc.caFile; },
         [](ConnectRecord& r, const QString& v) { r.irc.caFile = v; }, true},
        {u"Remember", [](const ConnectRecord& r) { return TrueFalseText(r.rememberPassword); },
         [](ConnectRecord& r, const QString& v) { r.rememberPassword = FlagOr(v, false); }},
    }};
    return keys;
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
        ReadKeyLine(Keys(), record, line);
    return record;
}

FileOutcome WriteConnectFile(const QString& programFolder, const ConnectRecord& record) {
    const QString path = ConnectFilePath(programFolder);
    return SaveLines(path, QFileInfo(path).fileName(), [&record](LineWriter& out) {
        out.WriteLine(u"[Connect]");
        WriteKeyLines(Keys(), record, out);
        out.WriteLine(u"");
    });
}

} // namespace quorvel
