/*
 * Builds the text of a mail: composeMail checks addresses, header values and subject length before
 * it writes anything, then joins the headers, a blank line and the encoded body. The same base64
 * encoder serves the body, where base64Lines cuts its output into lines, and subjects outside
 * ASCII, where short pieces become separate encoded words. No state is kept between calls, and the
 * caller supplies the date, which mailDate can format, and the message id.
 */
#include "platform/MailFormat.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/ConfigForms.h"

namespace platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kLineLength = 76;

std::string base64(std::string_view bytes) {
    std::string out;
    // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned v = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Missing bytes of the last group count as zero, so the shifts below work the same for
            // a short group.
            v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        // n bytes fill n + 1 characters and the rest is padding: "M" alone is 0x4D0000, whose
        // first two six-bit values are 19 and 16, giving "TQ==".
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 63u] : '=';
    }
    return out;
}

bool controlFree(std::string_view text) {
    // The cast keeps bytes of 0x80 and above, as in UTF-8 text, from comparing as negative and
    // counting as control characters.
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

bool plainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::string base64Lines(std::string_view bytes) {
    const std::string encoded = base64(bytes);
    std::string out;
    // The last line may be shorter but also ends in CR LF: 100 bytes encode to 136 characters, in
    // lines of 76 and 60. Empty input gives empty output.
    for (std::size_t i = 0; i < encoded.size(); i += kLineLength) {
        out += encoded.substr(i, kLineLength);
        out += "\r\n";
    }
    return out;
}

std::string mailDate(long long unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // Mail dates need English names whatever the locale, hence these tables, indexed from Sunday
    // and January as std::tm counts.
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::optional<std::string> composeMail(const MailMessage& m, std::string_view date, std::string_view messageId,
                                       std::string& error) {
    if (!forms::mailAddress(m.from) || !forms::mailAddress(m.to)) {
        error = "the sender or the recipient is not a mail address";
        return std::nullopt;
    }
    // These three go into headers as they are, where a line break would begin a new header. The
    // body needs no such check, because base64 leaves no control characters of its own in it.
    if (!controlFree(m.subject) || !controlFree(date) || !controlFree(messageId)) {
        error = "a header would hold a line break or another control character";
        return std::nullopt;
    }
    if (m.subject.size() > kMaxSubjectBytes) {
        error = "the subject is longer than " + std::to_string(kMaxSubjectBytes) + " bytes";
        return std::nullopt;
    }
    // A long encoded word is folded: one word per header line, each well under 76 characters.
    std::string subject;
    if (plainAscii(m.subject)) {
        subject = m.subject;
    } else {
        // 39 bytes become 52 base64 characters; with the 12 of the markers and the 9 of "Subject:
        // " the first line stays at 73.
        constexpr std::size_t kChunk = 39; // bytes per encoded word; cut between UTF-8 characters
        std::size_t i = 0;
        while (i < m.subject.size()) {
            std::size_t end = std::min(m.subject.size(), i + kChunk);
            while (end < m.subject.size() && (static_cast<unsigned char>(m.subject[end]) & 0xC0) == 0x80) --end;
            // A line break followed by a space continues the header, and mail readers drop that
            // gap between neighbouring encoded words, so the pieces join without an extra space.
            if (!subject.empty()) subject += "\r\n ";
            subject += "=?UTF-8?B?" + base64(std::string_view(m.subject).substr(i, end - i)) + "?=";
            i = end;
        }
    }
    std::string out;
    out += "Date: " + std::string(date) + "\r\n";
    out += "From: <" + m.from + ">\r\n";
    out += "To: <" + m.to + ">\r\n";
    out += "Subject: " + subject + "\r\n";
    out += "Message-ID: <" + std::string(messageId) + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "\r\n";
    out += base64Lines(m.body);
    return out;
}

} // namespace platform
