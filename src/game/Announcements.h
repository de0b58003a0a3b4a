#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The fixed lines that the game posts to the room.

namespace quorvel {

QString DefaultCreditText();
QString DefaultContactAddress();

QString WelcomeLine();
// "****   Quorvel Version 3.0.0<credit>   ****"
QString VersionLine(const QString& creditText);
QString ContactLine(const QString& contactAddress);
QString HostLine(const QString& hostName);

// Welcome, version, contact and host line, in the order posted.
QStringList StartLines(const QString& hostName, const QString& creditText,
                       const QString& contactAddress);

// "+++  Question Number 3  +++": the header of a first asking, and the
// marker from which the answers to that question are read.
QString QuestionMarker(qint16 questionNumber);

// The five lines of Ask. firstAsking holds while the Ask button still reads
// "Ask"; a repeat announces the same number under a "Repeating" header.
QStringList AskLines(qint16 answerMode, bool firstAsking, qint16 questionNumber,
                     const QString& question, const QString& hostName);

// The nine lines of the countdown.
QStringList CountdownLines();

// What the question box shows for a question that has been closed.
QString AskedQuestionText(qint16 questionIndex);

} // namespace quorvel
