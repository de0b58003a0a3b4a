/*
 * Turns the outcome of an import into words and shows them in a dialog: one line of totals above a
 * table with a row for each log. The text functions work only from the ImportedLog values given to
 * them, so the wording can be had without a window. The dialog reads the list once, in its
 * constructor, and keeps no copy, so a later change to the list does not reach it.
 */
#include "frmImport.h"

#include "files/TextRules.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// A result that a note may follow in brackets.
QString AddedText(LogResult result) {
    switch (result) {
    case LogResult::Added:
        return u"Added"_s;
    case LogResult::Extended:
        return u"Added what the history lacked of this game"_s;
    case LogResult::Present:
        return u"Already in the history"_s;
    default:
        // Empty lands here. So would any result added to LogResult later, since a default keeps
        // the compiler from pointing out the missing case.
        return u"Nothing to add: no question was closed in this game"_s;
    }
}

// The counts that are shown only when there are any.
QString CountedWhenAny(int count, const QString& one, const QString& many) {
    return count > 0 ? u", "_s + CountedText(count, one, many) : QString();
}

} // namespace

// The failures return early because their note follows a colon or is left out; the other results
// take the note in brackets. Added with the note "x" reads "Added (x)", and without a note just
// "Added".
QString ImportResultText(const ImportedLog& log) {
    switch (log.result) {
    case LogResult::NotAGameLog:
        return u"Not a game log"_s;
    case LogResult::Unreadable:
        return u"Cannot be read: "_s + log.note;
    case LogResult::NotTaken:
        return u"Not added: "_s + log.note;
    default:
        break;
    }
    const QString text = AddedText(log.result);
    return log.note.isEmpty() ? text : text + u" ("_s + log.note + u')';
}

QString ImportSummaryText(const QList<ImportedLog>& imported) {
    std::map<LogResult, int> counts;
    for (const ImportedLog& log : imported)
        ++counts[log.result];
    using enum LogResult;
    // Looking up a result that no log had puts a 0 in the map, so no count needs a check first.
    // With two logs Added, one Extended and one Present, the sums here are 3 and 1.
    return CountedText(counts[Added] + counts[Extended], u"game added"_s, u"games added"_s) +
           u", "_s +
           CountedText(counts[Present] + counts[Empty], u"log added nothing"_s,
                       u"logs added nothing"_s) +
           u", "_s +
           CountedText(counts[Unreadable], u"log could not be read"_s,
                       u"logs could not be read"_s) +
           CountedWhenAny(counts[NotAGameLog], u"file not a game log"_s, u"files not game logs"_s) +
           CountedWhenAny(counts[NotTaken], u"log not added"_s, u"logs not added"_s) + u'.';
}

frmImport::frmImport(const QList<ImportedLog>& imported, QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmImport"_s);
    // The dialog deletes itself when closed, so it must be created with new, and its pointer must
    // not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Import Game Logs"_s);
    resize(760, 320);
    auto* lblSummary = new QLabel(ImportSummaryText(imported));
    lblSummary->setObjectName(u"lblSummary"_s);
    auto* table = new QTableWidget(int(imported.size()), 2);
    table->setObjectName(u"tblImported"_s);
    table->setHorizontalHeaderLabels({u"Log"_s, u"Result"_s});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < int(imported.size()); ++row) {
        auto* file = new QTableWidgetItem(QDir::toNativeSeparators(imported[row].path));
        table->setItem(row, 0, file);
        table->setItem(row, 1, new QTableWidgetItem(ImportResultText(imported[row])));
    }
    // Measures the cells, so it has to follow the loop that fills them. The result column
    // stretches over what is left.
    table->resizeColumnToContents(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(table, 1);
    layout->addWidget(buttons);
}

} // namespace quorvel
