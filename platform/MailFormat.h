#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/MailSender.h"

namespace platform {

/// The message as it goes over the wire (RFC 5322, lines ending CR LF): Date, From, To, Subject,
/// Message-ID and MIME headers, then the body in base64, so the body arrives byte for byte
/// whatever it holds. A subject that is not plain ASCII is sent as a UTF-8 encoded word.
/// Nothing, with why in `error`, when a header would carry a line break or another control
/// character (a header smuggled in through the subject), when the subject is longer than
/// kMaxSubjectBytes, or when an address is not a mail address (forms::mailAddress).
std::optional<std::string> composeMail(const MailMessage& message, std::string_view date, std::string_view messageId,
                                       std::string& error);

inline constexpr std::size_t kMaxSubjectBytes = 512;

/// "Tue, 05 Mar 2024 09:08:07 +0000" for a time in seconds since 1970 (UTC).
std::string mailDate(long long unixSeconds);

/// Standard base64 with padding, in lines of 76 characters ending CR LF.
std::string base64Lines(std::string_view bytes);

} // namespace platform
