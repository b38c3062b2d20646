/*
 * Turns a loaded config into the game's texts and notes the language for crash reports. The import
 * has to come before LocalizeAll, which would otherwise work without the new texts.
 */
#include "WordSearch/Startup/LocalizationConfigLoader.h"

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Device/CrashReporter.h"
#include "Engine/Text/Localization.h"

namespace Vellamir::WordSearch {

void LocalizationConfigLoader::ParseConfig(const Common::ConfigWithDownloadableContent& config) {
    Common::Log::Info(fmt::format("Use localization config file with localizationConfig.name = {}...", config.name));
    Engine::Localization::ImportCsv(config.content.value_or(""));
    Engine::Localization::LocalizeAll();
    Engine::CrashReporter::SetCustomKey("languageCode", Engine::Localization::CurrentLanguageCode());
}

}  // namespace Vellamir::WordSearch
