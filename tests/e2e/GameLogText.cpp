/*
 * Cuts the text of a game log into its records and builds the player lines and column header to
 * compare a log with. Parse walks the lines once with a single index, which the take lambda moves
 * on, and picks the kind of record by how the current line starts. LogPlayerLine and
 * LogColumnHeader share Columns, so numbers and headings keep the same widths.
 */
#include "GameLogText.h"

namespace {

constexpr qsizetype kHeaderLines = 6;

QString Number(int value) {
    return QLatin1Char(' ') + QString::number(value) + QLatin1Char(' ');
}

QString Columns(const QString& first, const QString& second, const QString& third,
                const QString& fourth) {
    return first.leftJustified(39) + second.leftJustified(25) + third.leftJustified(10) + fourth;
}

} // namespace

QString LogPlayerLine(const QString& name, const QString& answer, int points, int total) {
    // The cut to 20 leaves at least five blanks in the 25 wide answer column.
    return Columns(name, answer.left(20), Number(points), Number(total));
}

QString LogColumnHeader() {
    return Columns(QStringLiteral("Player"), QStringLiteral("Answer"), QStringLiteral("Score"),
                   QStringLiteral("Total"));
}

GameLogText GameLogText::Parse(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    GameLogText log;
    // Text that ends in a line end splits into a last, empty piece; when that piece is missing,
    // all lines go to stray.
    if (lines.size() < kHeaderLines || !lines.last().isEmpty()) {
        log.stray = lines;
        return log;
    }
    lines.removeLast(); // behind the last line end
    log.header = lines.first(kHeaderLines);
    qsizetype at = kHeaderLines;
    // Past the last line this gives an empty string, so a block that breaks off gets empty fields.
    const auto take = [&] { return at < lines.size() ? lines[at++] : QString(); };
    while (at < lines.size()) {
        if (lines[at].startsWith(QStringLiteral("Raffle "))) {
            log.raffles << take();
            continue;
        }
        if (!lines[at].startsWith(QStringLiteral("Question "))) {
            log.stray << take();
            continue;
        }
        Block block;
        for (int i = 0; i < 3; ++i)
            block.opening << take();
        while (at < lines.size() && !lines[at].startsWith(QString(12, QLatin1Char('+'))))
            block.tally << take();
        block.rowOfPluses = take();
        block.columnHeader = take();
        while (at < lines.size() && !lines[at].startsWith(QString(12, QLatin1Char('*'))))
            block.players << take();
        block.rowOfStars = take();
        block.closing = take();
        log.blocks.append(block);
    }
    return log;
}
