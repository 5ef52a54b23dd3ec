/*
 * Gives each configuration macro a default of 0 or 1, so that an #if on it has a definite value.
 * Each default sits behind its own #ifndef, so a value defined earlier wins. The switches do not
 * affect one another: predefining UE_BUILD_SHIPPING as 1 leaves UE_BUILD_DEVELOPMENT at 1 unless
 * that is predefined as well.
 */
#pragma once

// Build configuration of the host: a development game build without the editor. A build may predefine any of these.
#ifndef UE_BUILD_DEBUG
#define UE_BUILD_DEBUG 0
#endif
#ifndef UE_BUILD_DEVELOPMENT
#define UE_BUILD_DEVELOPMENT 1
#endif
#ifndef UE_BUILD_TEST
#define UE_BUILD_TEST 0
#endif
#ifndef UE_BUILD_SHIPPING
#define UE_BUILD_SHIPPING 0
#endif
#ifndef UE_GAME
#define UE_GAME 1
#endif
#ifndef UE_EDITOR
#define UE_EDITOR 0
#endif
#ifndef UE_SERVER
#define UE_SERVER 0
#endif
#ifndef WITH_EDITOR
#define WITH_EDITOR 0
#endif
#ifndef WITH_EDITORONLY_DATA
#define WITH_EDITORONLY_DATA 0
#endif
#ifndef WITH_ENGINE
#define WITH_ENGINE 1
#endif
#ifndef WITH_SERVER_CODE
#define WITH_SERVER_CODE 1
#endif
#ifndef IS_MONOLITHIC
#define IS_MONOLITHIC 1
#endif
#ifndef IS_PROGRAM
#define IS_PROGRAM 0
#endif
#ifndef DO_CHECK
#define DO_CHECK 1
#endif
#ifndef DO_GUARD_SLOW
#define DO_GUARD_SLOW 0
#endif
#ifndef NO_LOGGING
#define NO_LOGGING 0
#endif
#ifndef STATS
#define STATS 0
#endif
#ifndef UE_ENABLE_INCLUDE_ORDER_DEPRECATED_IN_5_0
#define UE_ENABLE_INCLUDE_ORDER_DEPRECATED_IN_5_0 1
#endif
