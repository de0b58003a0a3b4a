#pragma once

// The chat texts that the Get Answers benchmarks press on, as the text frame
// that a chat client sends them in. Two variants of each shape differ in
// every answer, so a press that follows one of the other variant changes
// every player's answer, as presses during a question do.

#include "game/rules/Announcements.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace bench {

using namespace Qt::Literals::StringLiterals;

constexpr int kPlayers = 127;
constexpr qint16 kQuestionNumber = 1; // as a game asks its first question
constexpr qsizetype kMegabyte = 1024 * 1024;

inline const QString kHost = u"Quiz Master"_s;
// The question's marker as the chat text shows the host's line.
inline const QString kMarkerLine = kHost + u": +++  Question Number 1  +++"_s;

inline QString PlayerName(int player) {
    // Some senders write their name in another case than the table keeps.
    return (player % 5 == 0 ? u"player "_s : u"Player "_s) + QString::number(player);
}

inline QString EspLine(int player, int line, int variant) {
    return u"ESP from "_s + PlayerName(player) + (variant == 0 ? u": answer "_s : u": reply "_s) +
           QString::number(line % 11) + u"\r\n"_s;
}

inline QString ChatterLine(int line) {
    return u"Guest "_s + QString::number(line % 40) +
           u": caf\u00e9 talk while the host gets ready, line "_s + QString::number(line) +
           u"\r\n"_s;
}

// The host's welcome line tells the game the host's name.
inline QString Opening() {
    return u"Room: Welcome to the Quorvel room.\r\n"_s + kHost + u": "_s + quorvel::WelcomeLine() +
           u"\r\n"_s;
}

// A whole evening of chatter, the question's marker, then every player's ESP.
inline QString EveningText(qsizetype size, int variant) {
    QString text = Opening();
    text.reserve(size + 200);
    const qsizetype chatterEnd = size - kPlayers * 40 - kMarkerLine.size() - 2;
    for (int line = 0; text.size() < chatterEnd; ++line)
        text += ChatterLine(line);
    text += kMarkerLine + u"\r\n"_s;
    for (int player = 1; player <= kPlayers; ++player)
        text += EspLine(player, player, variant);
    return text;
}

// The marker near the start, then ESPs of all players through the whole
// text, three to each line of chatter.
inline QString WorstText(qsizetype size, int variant) {
    QString text = Opening() + kMarkerLine + u"\r\n"_s;
    text.reserve(size + 200);
    for (int line = 0; text.size() < size; ++line)
        text += line % 4 == 3 ? ChatterLine(line) : EspLine(line % kPlayers + 1, line, variant);
    return text;
}

// The marker and the ESPs of an evening without its chatter: what a
// press costs whatever the length of the text.
inline QString FloorText(qsizetype, int variant) {
    return EveningText(0, variant);
}

inline QByteArray TextFrame(const QString& text) {
    return QJsonDocument(QJsonObject{{u"op"_s, u"text"_s}, {u"text"_s, text}})
               .toJson(QJsonDocument::Compact) +
           '\n';
}

} // namespace bench
