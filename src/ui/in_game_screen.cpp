/*
 * Rewrites the level label on each showing, so it needs no listener for level changes; with no
 * label the window still shows.
 */
#include "ui/in_game_screen.h"

#include "flow/level_manager.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/ui/text_label.h"

void InGameScreen::Show() {
    UiWindow::Show();
    if (TextLabel* label = levelText.TryGet()) label->SetText("LEVEL " + LevelManager::Instance().GetLevelText());
}

void InGameScreen::Describe(Fields& f) {
    f.Add("levelText", &InGameScreen::levelText)
        .Doc("shows the number of the level being played");
}
