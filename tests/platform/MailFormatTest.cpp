#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scenes/LayerData.h"
#include "platform/AddressOpener.h"
#include "platform/MailFormat.h"
#include "platform/MailLinkSender.h"

namespace platform {
namespace {

MailMessage sample() {
    return {"feedback@emberfrost.test", "studio@emberfrost.test", "Feedback Mail (me@example.com)",
            "Hi\n\nUser mail: me@example.com\n----\n"};
}

/// The headers and the decoded body of a composed message.
struct Parsed {
    std::vector<std::string> headers;
    std::string body;
};

Parsed parse(const std::string& wire) {
    Parsed p;
    const std::size_t split = wire.find("\r\n\r\n");
    std::size_t at = 0;
    while (at < split) {
        const std::size_t end = wire.find("\r\n", at);
        p.headers.push_back(wire.substr(at, end - at));
        at = end + 2;
    }
    std::string encoded;
    for (std::size_t i = split + 4; i < wire.size();) {
        const std::size_t end = wire.find("\r\n", i);
        EXPECT_LE(end - i, 76u) << "base64 lines stay within 76 characters";
        encoded += wire.substr(i, end - i);
        i = end + 2;
    }
    p.body = engine::decodeBase64(encoded).value_or("<not base64>");
    return p;
}

TEST(MailFormat, TheBodyArrivesByteForByteBehindPlainHeaders) {
    MailMessage m = sample();
    m.body += std::string(300, 'x') + "\n.\nÅ\n"; // long lines, a lone dot, UTF-8
    std::string error;
    const auto wire = composeMail(m, "Tue, 05 Mar 2024 09:08:07 +0000", "abc@emberfrost.test", error);
    ASSERT_TRUE(wire) << error;
    const Parsed p = parse(*wire);
    EXPECT_EQ(p.headers, (std::vector<std::string>{
                             "Date: Tue, 05 Mar 2024 09:08:07 +0000",
                             "From: <feedback@emberfrost.test>",
                             "To: <studio@emberfrost.test>",
                             "Subject: Feedback Mail (me@example.com)",
                             "Message-ID: <abc@emberfrost.test>",
                             "MIME-Version: 1.0",
                             "Content-Type: text/plain; charset=UTF-8",
                             "Content-Transfer-Encoding: base64",
                         }));
    EXPECT_EQ(p.body, m.body);
}

TEST(MailFormat, ASubjectBeyondAsciiTravelsAsEncodedWordsCutBetweenCharacters) {
    MailMessage m = sample();
    m.subject = "Feedback Mail (" + std::string(20, 'a') + "ø€🔥@example.com)";
    std::string error;
    const auto wire = composeMail(m, "Thu, 01 Jan 1970 00:00:00 +0000", "id@x.y", error);
    ASSERT_TRUE(wire) << error;
    const Parsed p = parse(*wire);
    // "Subject: =?UTF-8?B?...?=" and folded continuation lines " =?UTF-8?B?...?=".
    std::string decoded;
    bool inSubject = false;
    for (const std::string& h : p.headers) {
        std::string word;
        if (h.starts_with("Subject: ")) {
            inSubject = true;
            word = h.substr(9);
        } else if (inSubject && h.starts_with(" ")) {
            word = h.substr(1);
        } else {
            inSubject = false;
            continue;
        }
        ASSERT_TRUE(word.starts_with("=?UTF-8?B?") && word.ends_with("?=")) << word;
        const auto part = engine::decodeBase64(word.substr(10, word.size() - 12));
        ASSERT_TRUE(part);
        ASSERT_FALSE(part->empty());
        EXPECT_NE(static_cast<unsigned char>((*part)[0]) & 0xC0, 0x80) << "each word starts a character";
        decoded += *part;
    }
    EXPECT_EQ(decoded, m.subject);
}

TEST(MailFormat, NoHeaderCanBeSmuggledInAndOnlyMailAddressesSendOrReceive) {
    const struct {
        const char* what;
        MailMessage message;
    } cases[] = {
        {"CR LF in the subject", {"a@b.c", "d@e.f", "Feedback (x@y.z)\r\nBcc: all@example.com", "body"}},
        {"a bare LF", {"a@b.c", "d@e.f", "Feedback (x@y.z)\nBcc: all@example.com", "body"}},
        {"a bare CR", {"a@b.c", "d@e.f", "Feedback (x@y.z)\rBcc: all@example.com", "body"}},
        {"a tab or NUL", {"a@b.c", "d@e.f", std::string("a\0b", 3), "body"}},
        {"a sender that is no address", {"a@b.c>\r\nRCPT TO:<x@y.z", "d@e.f", "subject", "body"}},
        {"a recipient that is no address", {"a@b.c", "not an address", "subject", "body"}},
        {"a subject past the limit", {"a@b.c", "d@e.f", std::string(kMaxSubjectBytes + 1, 'x'), "body"}},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(composeMail(c.message, "date", "id@x.y", error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(MailFormat, DatesAreWrittenAsMailWantsThem) {
    EXPECT_EQ(mailDate(0), "Thu, 01 Jan 1970 00:00:00 +0000");
    EXPECT_EQ(mailDate(1709629687), "Tue, 05 Mar 2024 09:08:07 +0000");
}

TEST(MailLink, TheBrowsersMailLinkCarriesEverythingEncodedAndOnlyItOpens) {
    MailMessage m = sample();
    m.subject = "Feedback Mail (a&b=c?@example.com)";
    m.body = "Hi\nUser Rate: 2\n";
    const std::string link = mailLink(m);
    EXPECT_EQ(link, "mailto:studio@emberfrost.test?subject=Feedback%20Mail%20%28a%26b%3Dc%3F%40example.com%29"
                    "&body=Hi%0D%0AUser%20Rate%3A%202%0D%0A");
    EXPECT_EQ(desktopAddressFor(link, "", true), link);
    EXPECT_EQ(desktopAddressFor(link, ""), std::nullopt) << "the desktop sends its own mail";
    for (const char* bad : {"mailto:studio@emberfrost.test?subject=a%0Ab&cc=x@y.z,w@v.u", "mailto:a@b.c,d@e.f",
                            "mailto:?to=a@b.c", "mailto:a@b.c?subject=<script>"}) {
        EXPECT_EQ(desktopAddressFor(bad, "", true), std::nullopt) << bad;
    }
}

} // namespace
} // namespace platform
