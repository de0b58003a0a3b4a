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

// "Added", "Already in the history", "Cannot be read: ..." and so on.
QString ImportResultText(const ImportedLog& log);
// "2 games added, 1 already in the history, 1 log could not be read."
QString ImportSummaryText(const QList<ImportedLog>& imported);

} // namespace quorvel
