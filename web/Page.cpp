#include "web/Page.h"

#include <cstdlib>

#include <emscripten.h>

namespace {

// The functions behind these live in web/page/storage.js (compiled into the program) and
// web/page/page.js (the page's own script); the page may leave its hooks out.
EM_JS(void, jsSyncStorage, (), { emberfrostStorage.sync(); });

EM_JS(void, jsFirstFrameShown, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});

EM_JS(char*, jsAddressParameter, (const char* name), {
    var value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    var size = lengthBytesUTF8(value) + 1;
    var out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
});

EM_JS(void, jsReport, (const char* summary, const char* detail), {
    var line = UTF8ToString(summary);
    document.title = "Emberfrost: " + line;
    console.log("emberfrost: " + line);
    if (HEAPU8[detail]) console.log("emberfrost: " + UTF8ToString(detail));
});

} // namespace

namespace web {

void syncStorage() { jsSyncStorage(); }

void firstFrameShown() { jsFirstFrameShown(); }

std::optional<std::string> addressParameter(const std::string& name) {
    char* value = jsAddressParameter(name.c_str());
    if (!value) return std::nullopt;
    std::string out(value);
    std::free(value);
    return out;
}

void report(const std::string& summary, const std::string& detail) { jsReport(summary.c_str(), detail.c_str()); }

} // namespace web
