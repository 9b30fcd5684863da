#pragma once
#include "platform/singleton.h"
#include "ui/ui_popup.h"

// A plain popup with a class-wide instance; nothing in the game requests it yet.
class AlertPopup : public SceneSingleton<AlertPopup, UiPopup> {};
