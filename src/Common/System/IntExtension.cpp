/*
 * Groups the digits with commas, then swaps these for spaces: 1234567 becomes "1,234,567", then "1
 * 234 567".
 */
#include "Common/System/IntExtension.h"

#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"

namespace Vellamir::Common::IntExtension {

std::string WithSpaceSeparator(int number) {
    return Engine::Strings::ReplaceAll(Engine::FormatValue(number, "#,0"), ",", " ");
}

}  // namespace Vellamir::Common::IntExtension
