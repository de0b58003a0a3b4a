#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The game log cut into its records: the six header lines, then one block
// for each closed question and one line for each raffle left behind.
struct GameLogText {
    struct Block {
        QStringList opening; // "Question n", the question, "Pointer= i "
        QStringList tally;
        QString rowOfPluses;
        QString columnHeader;
        QStringList players;
        QString rowOfStars;
        QString closing;
    };

    QStringList header;
    QList<Block> blocks;
    // "Raffle n" lines, wherever they stand between the blocks.
    QStringList raffles;
    // Lines that belong to no record; a sound log has none.
    QStringList stray;

    static GameLogText Parse(const QString& text);
};

// A player line of the log: name, answer at column 40, points at column 65,
// total at column 75, the numbers with their sign place and trailing space.
QString LogPlayerLine(const QString& name, const QString& answer, int points, int total);
QString LogColumnHeader();
