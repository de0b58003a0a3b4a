#pragma once

class QLineEdit;
class QPlainTextEdit;

namespace quorvel {

// Releasing F2 to F11 with exactly one of Shift or Ctrl held puts one of ten
// characters at the caret, replacing any selection: ° ³ ± ² µ · ¸ ¹ ´ ¶.
void AddGlyphKeys(QPlainTextEdit* box);
void AddGlyphKeys(QLineEdit* box);

} // namespace quorvel
