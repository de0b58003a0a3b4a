#pragma once

#include "files/FileOutcome.h"

#include <QString>

class QMainWindow;
class QWidget;

namespace quorvel {

// The main window's size: the smallest that shows it whole, and the size the
// host left it at, kept from one run to the next.

// The smallest width, at least the designed one, shows every menu and the
// title whole.
void FitWholeWidth(QMainWindow& window);
// The size kept from the last run, within the smallest and the screen.
void ApplyKeptSize(QWidget& window, const QString& programFolder);
[[nodiscard]] FileOutcome KeepWindowSize(const QWidget& window, const QString& programFolder);

} // namespace quorvel
