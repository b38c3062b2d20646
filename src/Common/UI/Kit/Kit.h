#pragma once

// All that a template needs. MessagePopup.cpp is a short example.

#include "Common/UI/Kit/Box.h"
#include "Common/UI/Kit/Controls.h"
#include "Common/UI/Kit/Elements.h"
#include "Common/UI/Kit/Frames.h"
#include "Common/UI/Kit/Style.h"
