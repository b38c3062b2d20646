/*
 * Supplies the two parts that are particular to the texts, the key of their config and its
 * parsing, and leaves the loading to the base class.
 */
#pragma once

#include <string>

#include "Common/Configs/ConfigWithDownloadableContentLoader.h"

namespace Vellamir::WordSearch {

/// Loads the game's texts, in every language.
class LocalizationConfigLoader final : public Common::ConfigWithDownloadableContentLoader<LocalizationConfigLoader> {
public:
    std::string RemoteConfigKey() const override { return "localizationConfig"; }

private:
    void ParseConfig(const Common::ConfigWithDownloadableContent& config) override;
};

}  // namespace Vellamir::WordSearch
