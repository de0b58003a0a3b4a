/*
 * Turns the results of a log import into text and shows them in a dialog. ImportResultText words
 * one log, ImportSummaryText counts the whole list, and the constructor puts the summary above a
 * table with one row per log, in list order. The list is read only while the dialog is built.
 */
#include "frmImport.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

QString OutcomeText(ImportOutcome outcome) {
    switch (outcome) {
    case ImportOutcome::Added:
        return u"Added"_s;
    case ImportOutcome::Extended:
        return u"Added what the history lacked of this game"_s;
    case ImportOutcome::Present:
        return u"Already in the history"_s;
    case ImportOutcome::Empty:
        return u"Nothing to add: no question was closed in this game"_s;
    }
    // Reached only by a value outside the cases. With no default label, compilers can warn when a
    // new outcome lacks its text.
    return {};
}

// Only 1 takes the singular, so 0 gives "0 games added".
QString Counted(int count, const QString& one, const QString& many) {
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

} // namespace

QString ImportResultText(const ImportedLog& log) {
    if (!log.outcome)
        return (log.read ? u"Cannot be read: "_s : u"Not added: "_s) + log.note;
    // Beside an outcome the note is an extra in brackets: Present with the note "abc" gives
    // "Already in the history (abc)".
    const QString text = OutcomeText(*log.outcome);
    return log.note.isEmpty() ? text : text + u" ("_s + log.note + u')';
}

QString ImportSummaryText(const QList<ImportedLog>& imported) {
    int added = 0;
    int present = 0;
    int failed = 0;
    int notTaken = 0;
    for (const ImportedLog& log : imported) {
        if (!log.outcome)
            ++(log.read ? failed : notTaken);
        else if (*log.outcome == ImportOutcome::Added || *log.outcome == ImportOutcome::Extended)
            ++added;
        else
            ++present;
    }
    // Logs that were Added, Extended and Empty give "2 games added, 1 log added nothing, 0 logs
    // could not be read."; the fourth part appears only when its count is above zero.
    return Counted(added, u"game added"_s, u"games added"_s) + u", "_s +
           Counted(present, u"log added nothing"_s, u"logs added nothing"_s) + u", "_s +
           Counted(failed, u"log could not be read"_s, u"logs could not be read"_s) +
           (notTaken > 0 ? u", "_s + Counted(notTaken, u"log not added"_s, u"logs not added"_s)
                         : QString()) +
           u'.';
}

frmImport::frmImport(const QList<ImportedLog>& imported, QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmImport"_s);
    // The dialog deletes itself on closing, so it must be created with new and not used
    // afterwards.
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
    // Measured once the rows are filled; the Result column stretches over the remaining width.
    table->resizeColumnToContents(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(table, 1);
    layout->addWidget(buttons);
}

} // namespace quorvel
