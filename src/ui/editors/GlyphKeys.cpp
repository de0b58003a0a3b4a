/*
 * Types extra characters into an edit box from its function keys. AddGlyphKeys hangs a filter on
 * the box, and the filter passes key releases to GlyphFor. When that gives a character, a callback
 * inserts it with the call that suits the box type.
 */
#include "GlyphKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <array>
#include <functional>
#include <optional>

namespace quorvel {
namespace {

constexpr std::array<char16_t, 10> kGlyphs = {u'\u00B0', u'\u00B3', u'\u00B1', u'\u00B2',
                                              u'\u00B5', u'\u00B7', u'\u00B8', u'\u00B9',
                                              u'\u00B4', u'\u00B6'};

std::optional<QChar> GlyphFor(const QKeyEvent& event) {
    // The mask drops flags such as the keypad one, which would otherwise spoil the exact
    // comparisons below.
    const Qt::KeyboardModifiers held =
        event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::ShiftModifier && held != Qt::ControlModifier)
        return std::nullopt;
    if (event.key() < Qt::Key_F2 || event.key() > Qt::Key_F11)
        return std::nullopt;
    // Shift+F4 gives index 2, which is ±; the range check above keeps the index within 0 to 9.
    return QChar(kGlyphs[event.key() - Qt::Key_F2]);
}

// Lives as long as the box it serves.
class GlyphKeyFilter : public QObject {
public:
    using Insert = std::function<void(QChar)>;

    GlyphKeyFilter(QWidget* box, Insert insertGlyph)
        : QObject(box), insert(std::move(insertGlyph)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            if (const auto glyph = GlyphFor(*static_cast<QKeyEvent*>(event)))
                insert(*glyph);
        }
        // The base returns false, so the box still handles the key itself.
        return QObject::eventFilter(watched, event);
    }

private:
    Insert insert;
};

} // namespace

void AddGlyphKeys(QPlainTextEdit* box) {
    new GlyphKeyFilter(box, [box](QChar glyph) { box->insertPlainText(QString(glyph)); });
}

void AddGlyphKeys(QLineEdit* box) {
    new GlyphKeyFilter(box, [box](QChar glyph) { box->insert(QString(glyph)); });
}

} // namespace quorvel
