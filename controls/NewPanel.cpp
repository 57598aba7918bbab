/*
 * Stores the panel's bevel colours and queues a repaint after each change.
 */
#include "controls/NewPanel.h"

void TNewPanel::SetBevelShadowColor(TColor v) {
    bevelShadowColor_ = v;
    update();
}

void TNewPanel::SetBevelHighlightColor(TColor v) {
    bevelHighlightColor_ = v;
    update();
}
