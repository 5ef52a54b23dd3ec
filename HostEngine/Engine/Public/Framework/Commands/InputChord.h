/*
 * Pairs one key with four modifier flags as a plain value; equality compares all five fields, so
 * Ctrl+S and Ctrl+Shift+S are different chords.
 */
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

// A key together with the modifier keys that must be held with it.
struct FInputChord
{
	FKey Key;
	bool bShift = false;
	bool bCtrl = false;
	bool bAlt = false;
	bool bCmd = false;

	FInputChord() = default;
	// Not explicit, so a bare FKey converts to a chord that needs no modifiers.
	FInputChord(const FKey InKey) : Key(InKey) {}
	FInputChord(const FKey InKey, const bool bInShift, const bool bInCtrl, const bool bInAlt, const bool bInCmd) : Key(InKey), bShift(bInShift), bCtrl(bInCtrl), bAlt(bInAlt), bCmd(bInCmd) {}

	// A modifier key on its own, such as left Shift, is not a valid chord; the flags play no part
	// in this test.
	bool IsValidChord() const { return Key.IsValid() && !Key.IsModifierKey(); }
	bool NeedsShift() const { return bShift; }
	bool NeedsControl() const { return bCtrl; }
	bool NeedsAlt() const { return bAlt; }
	bool NeedsCommand() const { return bCmd; }

	friend bool operator==(const FInputChord& A, const FInputChord& B) { return A.Key == B.Key && A.bShift == B.bShift && A.bCtrl == B.bCtrl && A.bAlt == B.bAlt && A.bCmd == B.bCmd; }
	friend bool operator!=(const FInputChord& A, const FInputChord& B) { return !(A == B); }
};
