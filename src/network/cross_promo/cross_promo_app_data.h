#pragma once

#include <memory>
#include <string>

#include "network/core/creatives/orvik_network_creatives_configuration.h"

class Texture;

namespace Orvik::CrossPromo {

/// One app of the tray. Only its code is kept: everything else is read from the catalogue as it is now.
class CrossPromoAppData {
public:
    explicit CrossPromoAppData(std::string code) : m_Code(std::move(code)) {}

    const std::string& Code() const { return m_Code; }
    /// Null when the catalogue no longer knows the app.
    std::shared_ptr<OrvikNetworkCreativesConfiguration::AppMetadata> AppMetadata() const;
    std::string StoreKey() const;
    std::string AppFullTitle() const;
    /// The icon chosen last among the app's icons; empty before a choice.
    std::string TrayIconImagePath() const;
    bool CheckUserInterest() const;
    void CalculateWeightedCreative();

private:
    std::string m_Code;
};

enum class eDownloadResult : int32_t { NONE = 0, SUCCESS = 1, ERROR = 2 };

/// One picture the tray downloads.
struct CrossPromoImageData {
    CrossPromoImageData(eDownloadResult result, std::string url, std::string filename);

    std::shared_ptr<Texture> Image;
    eDownloadResult Result = eDownloadResult::NONE;
    std::string Url;
    std::string Filename;
    bool IsDownloading = false;
    bool IsQueued = false;
};

} // namespace Orvik::CrossPromo
