#include "network/cross_promo/cross_promo_app_data.h"

#include "engine/render/texture.h"

namespace Orvik::CrossPromo {

std::shared_ptr<OrvikNetworkCreativesConfiguration::AppMetadata> CrossPromoAppData::AppMetadata() const {
    return OrvikNetworkCreativesConfiguration::GetAppMetadata(m_Code);
}

std::string CrossPromoAppData::StoreKey() const {
    const auto metadata = AppMetadata();
    return metadata ? metadata->StoreKey : std::string();
}

std::string CrossPromoAppData::AppFullTitle() const {
    const auto metadata = AppMetadata();
    return metadata ? metadata->EndCardText : std::string();
}

std::string CrossPromoAppData::TrayIconImagePath() const {
    const auto metadata = AppMetadata();
    return metadata ? metadata->IconURI().value_or("") : std::string();
}

bool CrossPromoAppData::CheckUserInterest() const {
    const auto metadata = AppMetadata();
    return metadata && metadata->CheckUserInterest;
}

void CrossPromoAppData::CalculateWeightedCreative() {
    if (const auto metadata = AppMetadata(); metadata && metadata->IconURIInfo) {
        metadata->IconURIInfo->CalculateWeightedCreative();
    }
}

CrossPromoImageData::CrossPromoImageData(eDownloadResult result, std::string url, std::string filename)
    : Image(std::make_shared<Texture>()), Result(result), Url(std::move(url)), Filename(std::move(filename)) {}

} // namespace Orvik::CrossPromo
