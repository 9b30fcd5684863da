#include "ui/in_game_screen.h"

#include "platform/field_codecs.h"
#include "platform/ui/text_label.h"

void InGameScreen::Describe(Fields& f) {
    UiWindow::Describe(f);
    f.Add("levelText", &InGameScreen::levelText);
}
