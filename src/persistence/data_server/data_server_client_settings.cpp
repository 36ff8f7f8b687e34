/*
 * Describes the client's settings as named fields, and turns the raw values into what the client
 * works with: size limits for an answer and the RSA key. Unusable values become a limit of zero or
 * an empty key.
 */
#include "persistence/data_server/data_server_client_settings.h"

#include <algorithm>

#include "core/startup/framework_settings.h"
#include "engine/base/log.h"
#include "engine/base/xml_element.h"
#include "engine/platform/encoding.h"
#include "engine/scene/fields.h"

namespace {

std::string ReadNumber(const XmlElement& key, std::string_view tag) {
    const XmlElement* number = key.FindChild(tag);
    // A missing tag and text that is not valid Base64 both give an empty number.
    return number != nullptr ? Encoding::FromBase64(number->text).value_or("") : "";
}

} // namespace

std::shared_ptr<DataServerClientSettings> DataServerClientSettings::Current() {
    return FrameworkSettings::GetOrDefault<DataServerClientSettings>();
}

void DataServerClientSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("BrandName", m_BrandName);
    fields.Add("AppName", m_AppName);
    fields.Add("m_ProductionURL", m_ProductionURL);
    fields.Add("m_DevelopmentURL", m_DevelopmentURL);
    fields.Add("m_PublicKey", m_PublicKey);
    fields.Add("m_MostAnswerBytes", m_MostAnswerBytes);
    fields.Add("m_MostInflatedAnswerBytes", m_MostInflatedAnswerBytes);
}

HttpLimits DataServerClientSettings::AnswerLimits() const {
    // A negative setting is raised to 0 before the cast; -1 cast directly to the unsigned size
    // would become the largest limit there is.
    return {.mostBodyBytes = static_cast<std::size_t>(std::max<int64_t>(0, m_MostAnswerBytes)),
            .mostInflatedBytes = static_cast<std::size_t>(std::max<int64_t>(0, m_MostInflatedAnswerBytes))};
}

Crypto::RsaPublicKey DataServerClientSettings::PublicKey() const {
    Crypto::RsaPublicKey key;
    // A key that was never set skips the parser, so it does not count as a failed read.
    if (!m_PublicKey.empty()) {
        Guarded("Reading the data server's public key", [&] {
            const XmlElement element = XmlElement::Parse(m_PublicKey, "m_PublicKey");
            // Assigned only after the parse, so a text that cannot be parsed leaves the key empty.
            key = {ReadNumber(element, "Modulus"), ReadNumber(element, "Exponent")};
        });
    }
    return key;
}
