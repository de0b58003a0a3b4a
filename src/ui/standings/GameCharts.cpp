/*
 * Turns the records of a played game into two Qt charts: the players' running totals as lines, and
 * the answers to one question as bars. Both are built in the same order: the series are filled and
 * added to the chart, then the axes are made, and AddAxes ties them together. Hovering calls the
 * caller's function with a line of text, and with an empty string when the pointer leaves. The
 * caller gets a new chart without a parent and has to take ownership of it.
 */
#include "GameCharts.h"

#include "game/rules/ScoreText.h"
#include "history/StandingsRows.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// Also the length of the colour table, so a larger number needs more colours with it.
constexpr qsizetype kLinesShown = 10;
// A colour for each line: the chart's theme has only five and repeats them.
constexpr QRgb kLineColours[kLinesShown]{0x4e79a7, 0xf28e2b, 0xe15759, 0x76b7b2, 0x59a14f,
                                         0xedc948, 0xb07aa1, 0xff9da7, 0x9c755f, 0x3d3d3d};

// Players are matched by name. A question without this player adds no point, and the line runs
// straight from the point before to the one after.
QLineSeries* TotalsLine(const QString& name, const GameDetail& game) {
    auto* line = new QLineSeries;
    line->setName(name);
    line->setPointsVisible(true);
    for (const QuestionRecord& question : game.questions) {
        for (const PlayerLine& player : question.players) {
            if (player.name == name)
                line->append(question.number, player.total);
        }
    }
    return line;
}

// The point of the line nearest to where the pointer is.
QString PointText(const QLineSeries& line, const QPointF& at) {
    // Only the distance along the question axis counts. At 3.4 the text is for question 3, and at
    // exactly 3.5 too, as a later point has to be strictly nearer to win.
    QPointF nearest;
    double distance = INFINITY;
    for (const QPointF& point : line.points()) {
        if (std::abs(point.x() - at.x()) < distance) {
            distance = std::abs(point.x() - at.x());
            nearest = point;
        }
    }
    return line.name() + u" after question "_s + QString::number(int(nearest.x())) + u": "_s +
           ScoreText(float(nearest.y()));
}

// Small margins leave the room to the lines, bars and their labels.
void Compact(QChart* chart) {
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(4, 4, 4, 4));
}

// The series have to be in the chart before this call, since the loop reaches only those it
// already holds. A series left without axes would not be drawn to their scale.
void AddAxes(QChart* chart, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

} // namespace

QChart* TotalsChart(const GameDetail& game, const ChartHover& hover) {
    auto* chart = new QChart;
    chart->setObjectName(u"chtTotalsChart"_s);
    chart->setTitle(u"Totals after each question"_s);
    // Beside the lines, where ten names have room to be read whole.
    chart->legend()->setAlignment(Qt::AlignRight);
    Compact(chart);
    // Starts at 1 so that the axis keeps some height in a game where nobody scored.
    double highest = 1.0;
    for (qsizetype at = 0; at < game.players.size() && at < kLinesShown; ++at) {
        QLineSeries* line = TotalsLine(game.players[at].name, game);
        // The chart is the context of the connection and owns the line once it is added, so the
        // captured pointer is not used after either is gone.
        QObject::connect(line, &QLineSeries::hovered, chart,
                         [line, hover](const QPointF& point, bool entered) {
                             hover(entered ? PointText(*line, point) : QString());
                         });
        highest = qMax(highest, game.players[at].total);
        chart->addSeries(line);
        // After adding, where the theme would colour it.
        line->setColor(QColor(kLineColours[at]));
    }
    auto* questions = new QValueAxis;
    questions->setTitleText(u"Question"_s);
    questions->setLabelFormat(u"%d"_s);
    // A game of one question gets the range 1 to 2, as 1 to 1 would have no width.
    questions->setRange(1, qMax(qsizetype(2), game.questions.size()));
    // Up to 11 questions have a tick each. Beyond that the 11 ticks spread out: 21 questions give
    // a tick at every second one.
    questions->setTickCount(int(qBound(qsizetype(2), game.questions.size(), qsizetype(11))));
    auto* totals = new QValueAxis;
    totals->setTitleText(u"Total"_s);
    totals->setRange(0, std::ceil(highest));
    // Rounds the range and its steps to even figures, so it has to come after the range is set.
    totals->applyNiceNumbers();
    AddAxes(chart, questions, totals);
    return chart;
}

QChart* TallyChart(const QuestionRecord& question, const ChartHover& hover) {
    auto* chart = new QChart;
    chart->setObjectName(u"chtTallyChart"_s);
    chart->setTitle(u"Question "_s + QString::number(question.number) + u": "_s + question.text);
    Compact(chart);
    chart->legend()->hide();
    auto* counts = new QBarSet(u"Players"_s);
    QStringList answers;
    // At least 1, so that a question nobody answered still has an axis from 0 to 1.
    int highest = 1;
    for (const TallyLine& line : question.tally) {
        *counts << line.count;
        // Bars and answers are filled in the same order, that of the tally, so a bar's index finds
        // its answer and its count. Nothing is sorted here.
        answers << line.answer;
        highest = qMax(highest, line.count);
    }
    // The handler keeps its own copies of the answers and the question, because the chart lives on
    // after this call.
    QObject::connect(counts, &QBarSet::hovered, chart,
                     [answers, question, hover](bool entered, int index) {
                         hover(entered ? answers.value(index) + u": "_s +
                                             QString::number(question.tally.value(index).count)
                                       : QString());
                     });
    auto* bars = new QBarSeries;
    bars->append(counts);
    chart->addSeries(bars);
    auto* categories = new QBarCategoryAxis;
    categories->append(answers);
    auto* players = new QValueAxis;
    players->setLabelFormat(u"%d"_s);
    players->setRange(0, highest);
    // Whole counts, at most five steps, so that their labels fit a low chart.
    players->setTickType(QValueAxis::TicksDynamic);
    players->setTickAnchor(0);
    // Divides by five, rounding up: a highest count of 12 gives (12 + 4) / 5 = 3 and ticks at 0,
    // 3, 6, 9 and 12, while 3 gives a tick at each count.
    players->setTickInterval(qMax(1, (highest + 4) / 5));
    AddAxes(chart, categories, players);
    return chart;
}

} // namespace quorvel
