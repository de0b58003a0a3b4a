/*
 * A fixed dialog about the program, given the folder to show when it is made; its controls are its
 * children.
 */
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quorvel {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(const QString& programFolder, QWidget* parent = nullptr);

private:
    QLabel* AddLabel(const char* name, const QString& text, QRect twips, const QFont& font);
    void AddFolderLabel(const QString& programFolder);
};

} // namespace quorvel
