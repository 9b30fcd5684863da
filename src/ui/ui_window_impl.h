#pragma once
// Template members of UiWindow.
#include "ui/playtime_controller.h"

template <class T>
void UiWindow::Show() {
    const auto& screens = Screens();
    bool any = false;
    for (const auto& s : screens) any = any || dynamic_cast<T*>(s.TryGet()) != nullptr;
    if (!any) return;
    // Indexing a copy: a listener may not change the list, but keep the walk safe anyway.
    std::vector<Ref<UiWindow>> list = screens;
    for (const auto& s : list) {
        UiWindow& screen = *s;
        if (dynamic_cast<T*>(&screen)) ShowScreen(screen);
        else screen.Hide();
    }
}

template <class T>
T* UiWindow::Get() {
    for (const auto& s : Screens())
        if (T* t = dynamic_cast<T*>(s.TryGet())) return t;
    return nullptr;
}
