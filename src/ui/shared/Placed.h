#pragma once

#include "Twips.h"

#include <QString>
#include <QWidget>

namespace quorvel {

// A control under its design name, placed by a layout.
template <class Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// A control under its design name, at its design place in twips.
template <class Control> Control* Placed(Control* control, const char* name, QRect twips) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(Px(twips));
    return control;
}

} // namespace quorvel
