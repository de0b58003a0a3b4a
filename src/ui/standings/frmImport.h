#pragma once

#include "recorder/LogImport.h"

#include <QDialog>

namespace quorvel {

// What File > Import Game Logs... did with each log chosen.
class frmImport : public QDialog {
    Q_OBJECT
public:
    frmImport(const QList<ImportedLog>& imported, QWidget* parent = nullptr);
};

// "Added", "Already in the history", "Not a game log", "Cannot be read: ...",
// "Not added: ..." and so on.
QString ImportResultText(const ImportedLog& log);
// "2 games added, 1 log added nothing, 1 log could not be read", and the
// files that are no game logs and the logs that were read but not added,
// when there are any.
QString ImportSummaryText(const QList<ImportedLog>& imported);

} // namespace quorvel
