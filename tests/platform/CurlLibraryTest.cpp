#include <string>

#include <gtest/gtest.h>

#include "platform/curl/CurlLibrary.h"

namespace platform {
namespace {

TEST(CurlLibrary, OpensTheSystemsLibcurlWithEveryFunction) {
    std::string error;
    const CurlLibrary* curl = curlLibrary(error);
    ASSERT_NE(curl, nullptr) << error;
    CURL* easy = curl->easy_init();
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(curl->easy_setopt(easy, CURLOPT_URL, "http://127.0.0.1:1/"), CURLE_OK);
    EXPECT_STREQ(curl->easy_strerror(CURLE_OK), "No error");
    curl->easy_cleanup(easy);
    EXPECT_EQ(curlLibrary(error), curl); // opened once
}

TEST(CurlLibrary, ALibraryThatCannotServeSaysWhy) {
    const struct {
        const char* file;
        const char* says;
    } cases[] = {
        {"libemberfrost-no-such-library.so", "libcurl cannot be opened: "},
        {"libz.so.1", "libcurl has no curl_global_init"}, // a library, but not libcurl
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(openCurlLibrary(c.file, error)) << c.file;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.file << ": " << error;
    }
}

} // namespace
} // namespace platform
