#include "ui/alert_popup.h"

void AlertPopup::Awake() { instance = this; }
