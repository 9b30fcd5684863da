/*
 * Reads and writes the editor flag kept in the current engine's kits.
 */
#include "platform/scene/application.h"

#include "platform/scene/engine.h"

bool Application::isEditor() { return Engine::HasCurrent() && Engine::Current().kits().editor; }

void Application::SetEditor(bool editor) { Engine::Current().kits().editor = editor; }
