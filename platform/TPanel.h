#pragma once
// The platform's plain panel. It paints as our framed panel does with the
// system's bevel colours, which are the framed panel's defaults.
#include "controls/NewPanel.h"

class TPanel : public TNewPanel {
    Q_OBJECT
public:
    using TNewPanel::TNewPanel;
};
