#pragma once

#include "Rendering/SlateLayoutTransform.h"

// The render transform of a widget: applied at paint time only, never in layout. The host supports scale and
// translation, so it is the layout transform's form.
typedef FSlateLayoutTransform FSlateRenderTransform;
