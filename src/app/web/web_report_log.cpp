#include "app/web/web_report_log.h"

#include <emscripten/emscripten.h>

EM_JS(void, gr_report, (const char* item, const char* text, int kept), {
    const line = UTF8ToString(text).trimEnd();
    console.log('[gate-runner] ' + line);
    // Storage can be off or full; the console line is then all there is.
    try {
        const name = UTF8ToString(item);
        let list = JSON.parse(localStorage.getItem(name) || '[]');
        if (!Array.isArray(list)) list = [];
        list.push(JSON.parse(line));
        localStorage.setItem(name, JSON.stringify(list.slice(-kept)));
    } catch (e) {
    }
});

void WebReportLog::Append(const std::string& line) { gr_report(kItem, line.c_str(), kKept); }
