#pragma once
#include "platform/scene/singleton.h"

// Marks the root object of the built level ("GameLevel").
class LevelController : public Manager<LevelController> {};
