/*
 * Turns the program's arguments and one environment value into a ConnectChoice. The constructor
 * declares the options, Parse then checks the arguments and stores either the choice or an error
 * text, and the getters are read after it. With no word given, the choice stays at its default,
 * Ask.
 */
#include "StartCommandLine.h"

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

const QString kNoClient = u"no-client"_s;

constexpr std::array<std::pair<QStringView, ConnectChoice>, 4> kChoices{{
    {u"ask", ConnectChoice::Ask},
    {u"room", ConnectChoice::Room},
    {u"irc", ConnectChoice::Irc},
    {u"quit", ConnectChoice::Quit},
}};

} // namespace

StartCommandLine::StartCommandLine() {
    parser.setApplicationDescription(u"The host's control panel for a think-alike quiz in a "
                                     "chat room."_s);
    parser.addHelpOption();
    parser.addOption(QCommandLineOption(
        kNoClient,
        u"When no chat client runs at start: ask (the Connect Quorvel window), room (start "
        "the rehearsal room), irc (the IRC dialog) or quit. Else QUORVEL_NO_CLIENT, else ask."_s,
        u"choice"_s));
}

bool StartCommandLine::HelpAsked() const {
    // parse() only records a help option, where process() would print and exit, so the caller has
    // to ask here.
    return parser.isSet(u"help"_s) || parser.isSet(u"help-all"_s);
}

bool StartCommandLine::Parse(const QStringList& arguments, const QString& environmentChoice) {
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = u"Unexpected argument: "_s + parser.positionalArguments().first();
        return false;
    }
    // The option hides the environment even when its value is empty: --no-client= with
    // QUORVEL_NO_CLIENT=irc leaves noClient unchanged.
    const QString word = parser.isSet(kNoClient) ? parser.value(kNoClient) : environmentChoice;
    if (word.isEmpty())
        return true;
    for (const auto& [name, choice] : kChoices) {
        if (word.compare(name, Qt::CaseInsensitive) == 0) {
            noClient = choice;
            return true;
        }
    }
    error = u"--no-client (or QUORVEL_NO_CLIENT) takes ask, room, irc or quit, not "_s + word;
    return false;
}

} // namespace quorvel
