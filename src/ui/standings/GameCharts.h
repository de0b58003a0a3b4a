#pragma once

#include <QString>

#include <functional>

class QChart;

namespace quorvel {

struct GameDetail;
struct QuestionRecord;

// What the pointer rests on in a chart, as a line of text.
using ChartHover = std::function<void(const QString& text)>;

// The totals after each question of the game's top ten players, a line
// each.
QChart* TotalsChart(const GameDetail& game, const ChartHover& hover);

// A question's tally as played: a bar for each answer, highest count first.
QChart* TallyChart(const QuestionRecord& question, const ChartHover& hover);

} // namespace quorvel
