/*
 * Defines the shared "no outline" value from the struct's defaults, whose size is 0.
 */
#include "Fonts/SlateFontInfo.h"

const FFontOutlineSettings FFontOutlineSettings::NoOutline;
