/*
 * Keeps the last connection choice and the IRC fields in a small ini file, one table of keys
 * serving both directions. Reading starts from a default record and lets each known line overwrite
 * its field; writing walks the same table and replaces the whole file. The password has no key
 * here, only the wish to remember it.
 */
#include "ConnectFile.h"

#include "files/KeyLines.h"

#include <QDir>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr QStringView kSection = u"Connect";

using Key = KeyLine<ConnectRecord>;

// Ask has no word of its own: it is written as Room and comes back as Room.
QString ChoiceWord(ConnectChoice choice) {
    return choice == ConnectChoice::Irc ? u"IRC"_s : u"Room"_s;
}

void ReadPort(ConnectRecord& record, const QString& text) {
    // 0, 65536 or letters leave the port the record already had.
    if (const std::optional<quint16> port = PortNumber(text))
        record.irc.port = *port;
}

// Written in this order; read in any order and any letter case.
const std::array<Key, 9>& Keys() {
    // The size must match the entries: one too few still compiles, but leaves an entry whose empty
    // value function throws when the file is written. A TLS value that does not read gives true,
    // even after an earlier TLS=False line.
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
    ReadKeyFile(ConnectFilePath(programFolder), kSection, Keys(), record);
    return record;
}

// Lines added by hand under other keys or sections are lost, since the file is built anew.
FileOutcome WriteConnectFile(const QString& programFolder, const ConnectRecord& record) {
    return WriteKeyFile(ConnectFilePath(programFolder), kSection, Keys(), record);
}

} // namespace quorvel
