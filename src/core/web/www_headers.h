#pragma once

#include "core/values/ordered_map.h"
#include "engine/platform/http.h"

/// The header rules of `WWW`.
namespace WWWHeaders {

/// Keyed by the name in capitals.
using Table = OrderedMap<std::string, std::string>;

/// What may be sent: the last of each name, less the names that belong to the client. Throws for control characters,
/// with which a value could forge further headers.
HttpHeaders Sendable(const HttpHeaders& headers);
/// Throws for any header that `Sendable` would drop or refuse.
void CheckSecurityOnHeaders(const HttpHeaders& headers);

/// One header a line; an opening status line goes under "STATUS".
Table ParseHTTPHeaderString(std::string_view input);
/// Empty when the content type names none.
std::string CharsetOf(std::string_view contentType);

} // namespace WWWHeaders
