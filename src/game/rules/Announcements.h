#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The fixed lines that the game posts to the room.

namespace quorvel {

enum class AnswerMode : qint16;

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

// The five lines of Ask. A repeat announces the same number under a
// "Repeating" header.
QStringList AskLines(AnswerMode answerMode, bool firstAsking, qint16 questionNumber,
                     const QString& question, const QString& hostName);

// The nine lines of the countdown.
QStringList CountdownLines();

// Where the question box says that a question has been closed; each of
// these places has always said it in its own way.
enum class AskedNote { Closed, Recovered, BackFromRaffle };
QString AskedQuestionText(qint16 questionIndex, AskedNote note);

} // namespace quorvel
