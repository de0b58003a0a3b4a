/*
 * Loads and saves the league server's settings through a table of keys that pairs each field's
 * writer with its reader. Reading fills a default record line by line; writing puts out all seven
 * keys, even the empty ones, in a file built anew.
 */
#include "LeagueSettingsFile.h"

#include "KeyLines.h"

#include <QDir>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

using Key = KeyLine<LeagueSettings>;

constexpr QStringView kSection = u"League";

// Written in this order; read in any order and any letter case.
const std::array<Key, 7>& Keys() {
    // Text values are trimmed, so "Server= host " reads as "host". Port, Tls and Send fall back to
    // what the record holds at that moment: Port=5433 followed by Port=abc leaves 5433, not the
    // default 5432. A new key needs the array size raised too.
    static const std::array<Key, 7> keys{{
        {u"Server", [](const LeagueSettings& s) { return s.server; },
         [](LeagueSettings& s, const QString& v) { s.server = v.trimmed(); }},
        {u"Port", [](const LeagueSettings& s) { return QString::number(s.port); },
         [](LeagueSettings& s, const QString& v) { s.port = PortNumber(v).value_or(s.port); }},
        {u"Database", [](const LeagueSettings& s) { return s.database; },
         [](LeagueSettings& s, const QString& v) { s.database = v.trimmed(); }},
        {u"User", [](const LeagueSettings& s) { return s.user; },
         [](LeagueSettings& s, const QString& v) { s.user = v.trimmed(); }},
        {u"Tls", [](const LeagueSettings& s) { return TrueFalseText(s.tls); },
         [](LeagueSettings& s, const QString& v) { s.tls = FlagOr(v, s.tls); }},
        {u"CaFile", [](const LeagueSettings& s) { return s.caFile; },
         [](LeagueSettings& s, const QString& v) { s.caFile = v.trimmed(); }},
        {u"Send", [](const LeagueSettings& s) { return TrueFalseText(s.send); },
         [](LeagueSettings& s, const QString& v) { s.send = FlagOr(v, s.send); }},
    }};
    return keys;
}

} // namespace

QString LeagueSettingsFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(u"quorvel-league.ini"_s);
}

LeagueSettings ReadLeagueSettings(const QString& programFolder) {
    // The defaults must be in place first, because a failed read returns without touching the
    // record or reporting an error.
    LeagueSettings settings;
    ReadKeyFile(LeagueSettingsFilePath(programFolder), kSection, Keys(), settings);
    return settings;
}

FileOutcome WriteLeagueSettings(const QString& programFolder, const LeagueSettings& settings) {
    return WriteKeyFile(LeagueSettingsFilePath(programFolder), kSection, Keys(), settings);
}

} // namespace quorvel
