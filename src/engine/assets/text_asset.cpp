/*
 * Makes a text asset of a file's bytes, whatever they hold.
 */
#include "engine/assets/text_asset.h"

std::shared_ptr<TextAsset> TextAsset::Decode(const AssetFile& file) {
    return std::make_shared<TextAsset>(file.Read());
}
