#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quorvel {

// "wtg Dog ´", "wtg Dog  & Cat ´"; with more than three top answers the
// count stands for them: "wtg 1's ´". topAnswers are in tally order, in
// proper case.
QString WinnersLine(const QStringList& topAnswers, qint16 topCount);

} // namespace quorvel
