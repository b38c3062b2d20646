/*
 * Gives this pop-up its own type, adding nothing to `PopUp`.
 */
#pragma once

#include "WordSearch/UI/PopUp.h"

namespace Vellamir::WordSearch {

class NotEnoughCurrencyPopUp final : public PopUp {};

}  // namespace Vellamir::WordSearch
