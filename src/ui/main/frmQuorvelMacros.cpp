// The macro buttons: a click posts the macro, the mouse over one shows its
// name, the mouse over the frame beside them clears it.
#include "frmQuorvel.h"

#include "macros/MacroButtons.h"

#include <QPushButton>

namespace quorvel {

void frmQuorvel::AttachMacros(MacroButtons& handlers) {
    macros = &handlers;
    for (qsizetype place = 0; place < panel.macroButtons.size(); ++place) {
        QPushButton* button = panel.macroButtons[place];
        // The guide box follows the mouse over the buttons.
        button->setMouseTracking(true);
        button->installEventFilter(this);
        const int index = int(place) + 1;
        connect(button, &QPushButton::clicked, this,
                [&handlers, index] { handlers.Command1Click(index); });
    }
}

void frmQuorvel::Frame1MouseMove() {
    SetText(TextBox::MacroGuide, QString());
}

} // namespace quorvel
