/*
 * Finds the scene's notice, wraps the fault message to the label's line length and switches the
 * notice's object on.
 */
#include "ui/content_fault_notice.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/ui/text_label.h"

namespace {
// Breaks after the last space or slash that keeps a line within `width` characters.
std::string Wrap(const std::string& text, size_t width) {
    // With a width of 4, "ab cd/ef" becomes the lines "ab", "cd/" and "ef".
    std::string out;
    size_t start = 0;
    while (text.size() - start > width) {
        size_t cut = text.find_last_of(" /", start + width);
        // A word with no break in reach is cut hard. As cut is at most start + width, which is
        // below the text's size, start never passes the end and the unsigned subtraction above
        // cannot wrap round.
        if (cut == std::string::npos || cut <= start) cut = start + width;
        out += text.substr(start, cut - start + 1);
        // A space at the break is dropped, but a slash stays at the end of its line.
        if (!out.empty() && out.back() == ' ') out.pop_back();
        out += '\n';
        start = cut + 1;
    }
    return out + text.substr(start);
}
}  // namespace

void ContentFaultNotice::Show(const std::string& message) {
    // The floor of 8 also keeps a negative lineLength from becoming a huge size_t.
    label->SetText(Wrap("Content not reloaded: " + message, static_cast<size_t>(std::max(8, lineLength))));
    gameObject().SetActive(true);
}

void ContentFaultNotice::Report(const std::string& message) {
    ContentFaultNotice* notice = nullptr;
    Engine::Current().ForEachObject([&](GameObject& o) {
        if (!notice && !o.destroyed()) notice = o.GetComponent<ContentFaultNotice>();
    });
    if (notice) notice->Show(message);
}

void ContentFaultNotice::Describe(Fields& f) {
    f.Add("label", &ContentFaultNotice::label)
        .Doc("shows the fault's message")
        .Add("lineLength", &ContentFaultNotice::lineLength)
        .Doc("characters per line before the message wraps");
}
