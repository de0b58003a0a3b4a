/*
 * Declares the room's options to a QCommandLineParser and turns the parsed arguments into a
 * RoomOptions. The constructor registers the options; Parse then copies names, switches and start
 * lines across and leaves the numbers and the delay range to ReadCounts and ReadDelays. The first
 * problem ends the work: its message is stored and false goes back to the caller. Options() is
 * complete once Parse has returned true.
 */
#include "RoomCommandLine.h"

#include <QRandomGenerator>

#include <cstring>

namespace room {
namespace {

// A non-empty value name makes the parser expect a value after the option. With the empty default,
// value() gives an empty string for an absent option, which ReadCounts takes as a reason to keep
// the number in RoomOptions.
QCommandLineOption Valued(const QString& name, const QString& description, const QString& valueName,
                          const QString& defaultValue = {}) {
    return QCommandLineOption(name, description, valueName, defaultValue);
}

QCommandLineOption Flag(const QString& name, const QString& description) {
    return QCommandLineOption(name, description);
}

} // namespace

RoomCommandLine::RoomCommandLine() {
    parser.setApplicationDescription(
        QStringLiteral("A chat room that serves the chat client's plug-in library."));
    parser.addHelpOption();
    // The names must match the strings that Parse and its helpers look up. The defaults of host
    // and bots come from options, which is already initialized here, but the help texts spell them
    // out, so a change in RoomOptions needs a change in those texts too.
    parser.addOptions({
        Valued(QStringLiteral("host"),
               QStringLiteral("The host's avatar name (default: Quiz Master)."),
               QStringLiteral("name"), options.hostName),
        Valued(QStringLiteral("bots"), QStringLiteral("How many simulated players (default: 6)."),
               QStringLiteral("n"), QString::number(options.bots)),
        Valued(QStringLiteral("seed"),
               QStringLiteral("Seed of the players' choices (else random)."), QStringLiteral("s")),
        Flag(QStringLiteral("bexmoor"), QStringLiteral("Adds a player named Bexmoor.")),
        Valued(QStringLiteral("bot-delay-ms"),
               QStringLiteral("How long players take to answer, in milliseconds "
                              "(default: 300:2500)."),
               QStringLiteral("min:max"), QStringLiteral("300:2500")),
        Valued(QStringLiteral("say"),
               QStringLiteral("A line at the start: NAME|room|text, or NAME|esp|text for an ESP "
                              "to the host. May be repeated."),
               QStringLiteral("line")),
        QCommandLineOption({QStringLiteral("busy"), QStringLiteral("faults")},
                           QStringLiteral("Answer \"6\" (busy) to the first k requests."),
                           QStringLiteral("k")),
        Valued(QStringLiteral("fail"), QStringLiteral("Answer \"-1\" to the first k requests."),
               QStringLiteral("k")),
        Valued(QStringLiteral("unregister-after"),
               QStringLiteral("After n requests, answer \"10\" until the plug-in registers again."),
               QStringLiteral("n")),
        Valued(QStringLiteral("cut-after"),
               QStringLiteral("After n requests, cut the connection instead of answering."),
               QStringLiteral("n")),
        Flag(QStringLiteral("refuse-hello"), QStringLiteral("Refuse the plug-in's hello.")),
        Valued(QStringLiteral("late-text"),
               QStringLiteral("Deliver the chat text this many milliseconds late."),
               QStringLiteral("ms")),
        Flag(QStringLiteral("no-text"), QStringLiteral("Never deliver the chat text.")),
        Flag(
            QStringLiteral("headless"),
            QStringLiteral("No window; the transcript goes to the file, else to standard output.")),
        Valued(QStringLiteral("transcript"),
               QStringLiteral("Write the host's chat text to this file as it grows."),
               QStringLiteral("file")),
        Valued(QStringLiteral("socket"),
               QStringLiteral("The socket to serve (else WADAPI_SOCKET, else wadapi-LOGIN in "
                              "$XDG_RUNTIME_DIR or in a private folder for temporary files)."),
               QStringLiteral("path")),
    });
}

// Looks for exact words in the raw arguments, from index 1 because index 0 is the program's name.
// The parser is not consulted, so a new spelling of the help or headless option has to be added
// here as well.
bool RoomCommandLine::WantsNoWindow(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"--headless", "--help", "-h", "--help-all", "-?"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

// -h needs no test of its own, being another name of the help option, whereas help-all is a
// separate one.
bool RoomCommandLine::HelpAsked() const {
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
}

bool RoomCommandLine::Parse(const QStringList& arguments) {
    // Unlike process(), parse() neither prints nor exits on an error or on --help, so the caller
    // has to look at HelpAsked and Error itself.
    if (!parser.parse(arguments))
        return Fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Fail(QStringLiteral("Unexpected argument: ") + parser.positionalArguments().first());
    options.hostName = parser.value(QStringLiteral("host"));
    if (options.hostName.isEmpty())
        return Fail(QStringLiteral("The host needs a name."));
    options.bexmoor = parser.isSet(QStringLiteral("bexmoor"));
    options.refuseHello = parser.isSet(QStringLiteral("refuse-hello"));
    options.noText = parser.isSet(QStringLiteral("no-text"));
    options.headless = parser.isSet(QStringLiteral("headless"));
    options.transcriptPath = parser.value(QStringLiteral("transcript"));
    options.socketName = parser.value(QStringLiteral("socket"));
    options.says = parser.values(QStringLiteral("say"));
    // ReadDelays is skipped after a failure in ReadCounts, so the stored message stays that of the
    // first problem.
    return ReadCounts() && ReadDelays();
}

bool RoomCommandLine::ReadCounts() {
    const struct {
        const char* name;
        int* target;
    } counts[] = {
        {"bots", &options.bots},          {"busy", &options.busy},
        {"fail", &options.failing},       {"unregister-after", &options.unregisterAfter},
        {"cut-after", &options.cutAfter}, {"late-text", &options.lateTextMs},
    };
    for (const auto& count : counts) {
        const QString name = QLatin1String(count.name);
        const QString value = parser.value(name);
        // An absent count keeps its RoomOptions default. This matters for unregister-after and
        // cut-after, where -1 means no limit while a given 0 is a limit of its own. An absent bots
        // still gets past this test, as the parser supplies "6".
        if (value.isEmpty())
            continue;
        bool ok = false;
        *count.target = value.toInt(&ok);
        // toInt also fails on overflow, so 3000000000 is refused just as abc and -1 are.
        if (!ok || *count.target < 0)
            return Fail(QStringLiteral("--") + name +
                        QStringLiteral(" needs a number of 0 or more."));
    }
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        options.seed = parser.value(QStringLiteral("seed")).toUInt(&ok);
        if (!ok)
            return Fail(QStringLiteral("--seed needs a number."));
    } else {
        // The drawn seed is stored like a given one, so the code that reads it need not tell the
        // two apart.
        options.seed = QRandomGenerator::global()->generate();
    }
    return true;
}

bool RoomCommandLine::ReadDelays() {
    const QStringList parts = parser.value(QStringLiteral("bot-delay-ms")).split(QLatin1Char(':'));
    bool minOk = false;
    bool maxOk = false;
    // With one part or three, both flags stay false and the check below refuses the value: 300 and
    // 1:2:3 fail that way, 500:200 fails on the order, and 300:300 passes.
    if (parts.size() == 2) {
        options.botDelays.min = parts[0].toInt(&minOk);
        options.botDelays.max = parts[1].toInt(&maxOk);
    }
    if (!minOk || !maxOk || options.botDelays.min < 0 ||
        options.botDelays.max < options.botDelays.min)
        return Fail(QStringLiteral("--bot-delay-ms needs MIN:MAX with 0 <= MIN <= MAX."));
    return true;
}

bool RoomCommandLine::Fail(const QString& message) {
    error = message;
    return false;
}

} // namespace room
