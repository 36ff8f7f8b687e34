/*
 * Hands a complete e-mail, with an optional attachment, to the Android sharing plugin.
 */
#pragma once

#include <string>

#include "engine/platform/plugins.h"

namespace EmailManager {

// Nothing is checked here and no result comes back, so a caller cannot learn from this call
// whether the mail was sent.
inline void SendEmail(const std::string& receivers, const std::string& subject, const std::string& body,
                      bool hasAttachment, const std::string& attachmentPath, const std::string& attachmentName,
                      const std::string& attachmentMimeType, bool isHtml) {
    PluginClass("com.orvik.sharing.SharingManager")
        .Call("SendEmail", receivers, subject, body, hasAttachment, attachmentPath, attachmentName, attachmentMimeType,
              isHtml);
}

} // namespace EmailManager
