/*
 * Gives this popup a type of its own, with the behaviour of `PopUp` unchanged.
 */
#pragma once

#include "WordSearch/UI/Widgets/PopUp.h"

namespace Vellamir::WordSearch {

class NotEnoughCurrencyPopUp final : public PopUp {};

}  // namespace Vellamir::WordSearch
