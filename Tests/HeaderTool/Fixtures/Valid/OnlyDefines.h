#pragma once

// Picked up by the header pattern only because of these definitions.
#define UFUNCTION(...)
#define DECLARE_DYNAMIC_THING(Name) struct Name {};
