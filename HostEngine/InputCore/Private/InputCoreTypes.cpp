/*
 * Defines the known keys from one list, HOST_INPUT_KEYS, which is expanded twice: into a table
 * from key name to flag bits, and into the EKeys constants. The FKey queries look their KeyName up
 * in that table, so a key is valid exactly when it is in the list. A new key therefore needs an
 * entry there and a matching declaration in EKeys.
 */
#include "InputCoreTypes.h"

namespace
{
enum EKeyFlags : uint8
{
	// Zero is the absence of flags, so HasFlag can never report Button; a plain key is known only
	// by having an entry in the table.
	Button = 0,
	FloatAxis = 1 << 0,
	Gamepad = 1 << 1,
	MouseButton = 1 << 2,
	Modifier = 1 << 3,
	// Mouse motion: the value is the motion of one frame, not a held position.
	UpdateWithoutSamples = 1 << 4,
};

// Every key the host knows: its member of EKeys (which is also its engine name) and what kind of key it is.
#define HOST_INPUT_KEYS(Key) \
	Key(AnyKey, Button) \
	Key(MouseX, FloatAxis | UpdateWithoutSamples) \
	Key(MouseY, FloatAxis | UpdateWithoutSamples) \
	Key(MouseWheelAxis, FloatAxis | UpdateWithoutSamples) \
	Key(MouseScrollUp, Button) \
	Key(MouseScrollDown, Button) \
	Key(LeftMouseButton, MouseButton) \
	Key(RightMouseButton, MouseButton) \
	Key(MiddleMouseButton, MouseButton) \
	Key(BackSpace, Button) \
	Key(Tab, Button) \
	Key(Enter, Button) \
	Key(Pause, Button) \
	Key(CapsLock, Button) \
	Key(Escape, Button) \
	Key(SpaceBar, Button) \
	Key(PageUp, Button) \
	Key(PageDown, Button) \
	Key(End, Button) \
	Key(Home, Button) \
	Key(Left, Button) \
	Key(Up, Button) \
	Key(Right, Button) \
	Key(Down, Button) \
	Key(Insert, Button) \
	Key(Delete, Button) \
	Key(Zero, Button) \
	Key(One, Button) \
	Key(Two, Button) \
	Key(Three, Button) \
	Key(Four, Button) \
	Key(Five, Button) \
	Key(Six, Button) \
	Key(Seven, Button) \
	Key(Eight, Button) \
	Key(Nine, Button) \
	Key(A, Button) \
	Key(B, Button) \
	Key(C, Button) \
	Key(D, Button) \
	Key(E, Button) \
	Key(F, Button) \
	Key(G, Button) \
	Key(H, Button) \
	Key(I, Button) \
	Key(J, Button) \
	Key(K, Button) \
	Key(L, Button) \
	Key(M, Button) \
	Key(N, Button) \
	Key(O, Button) \
	Key(P, Button) \
	Key(Q, Button) \
	Key(R, Button) \
	Key(S, Button) \
	Key(T, Button) \
	Key(U, Button) \
	Key(V, Button) \
	Key(W, Button) \
	Key(X, Button) \
	Key(Y, Button) \
	Key(Z, Button) \
	Key(F1, Button) \
	Key(F2, Button) \
	Key(F3, Button) \
	Key(F4, Button) \
	Key(F5, Button) \
	Key(F6, Button) \
	Key(F7, Button) \
	Key(F8, Button) \
	Key(F9, Button) \
	Key(F10, Button) \
	Key(F11, Button) \
	Key(F12, Button) \
	Key(LeftShift, Modifier) \
	Key(RightShift, Modifier) \
	Key(LeftControl, Modifier) \
	Key(RightControl, Modifier) \
	Key(LeftAlt, Modifier) \
	Key(RightAlt, Modifier) \
	Key(LeftCommand, Modifier) \
	Key(RightCommand, Modifier) \
	Key(Gamepad_LeftX, Gamepad | FloatAxis) \
	Key(Gamepad_LeftY, Gamepad | FloatAxis) \
	Key(Gamepad_RightX, Gamepad | FloatAxis) \
	Key(Gamepad_RightY, Gamepad | FloatAxis) \
	Key(Gamepad_LeftTriggerAxis, Gamepad | FloatAxis) \
	Key(Gamepad_RightTriggerAxis, Gamepad | FloatAxis) \
	Key(Gamepad_LeftThumbstick, Gamepad) \
	Key(Gamepad_RightThumbstick, Gamepad) \
	Key(Gamepad_Special_Left, Gamepad) \
	Key(Gamepad_Special_Right, Gamepad) \
	Key(Gamepad_FaceButton_Bottom, Gamepad) \
	Key(Gamepad_FaceButton_Right, Gamepad) \
	Key(Gamepad_FaceButton_Left, Gamepad) \
	Key(Gamepad_FaceButton_Top, Gamepad) \
	Key(Gamepad_LeftShoulder, Gamepad) \
	Key(Gamepad_RightShoulder, Gamepad) \
	Key(Gamepad_LeftTrigger, Gamepad) \
	Key(Gamepad_RightTrigger, Gamepad) \
	Key(Gamepad_DPad_Up, Gamepad) \
	Key(Gamepad_DPad_Down, Gamepad) \
	Key(Gamepad_DPad_Right, Gamepad) \
	Key(Gamepad_DPad_Left, Gamepad)

// A static inside the function is built on the first call, so a lookup made while another source
// file's globals are initialised still finds a full table. The language runs the initialiser once
// even with several threads, and later calls only read.
const TMap<FName, uint8>& KeyFlagsByName()
{
	static const TMap<FName, uint8> Flags = []
	{
		TMap<FName, uint8> Result;
// Combining enumerators with | gives an int, hence the cast back to the stored byte: MouseX
// becomes 1 | 16 = 17.
#define HOST_ADD_KEY_FLAGS(Name, KeyFlags) Result.Add(FName(TEXT(#Name)), static_cast<uint8>(KeyFlags));
		HOST_INPUT_KEYS(HOST_ADD_KEY_FLAGS)
#undef HOST_ADD_KEY_FLAGS
		return Result;
	}();
	return Flags;
}

bool HasFlag(const FName KeyName, const uint8 Flag)
{
	// A name without an entry, None included, has no flags. Gamepad_LeftX stores 2 | 1 = 3, so
	// testing Gamepad gives 3 & 2 = 2 and passes, while Modifier gives 3 & 8 = 0.
	const uint8* Flags = KeyFlagsByName().Find(KeyName);
	return Flags != nullptr && (*Flags & Flag) != 0;
}
} // namespace

// The spelling in the list is both the C++ member and the runtime name, so renaming an entry also
// changes the name that lookups use.
#define HOST_DEFINE_KEY(Name, KeyFlags) const FKey EKeys::Name(TEXT(#Name));
HOST_INPUT_KEYS(HOST_DEFINE_KEY)
#undef HOST_DEFINE_KEY

const FKey EKeys::Invalid(NAME_None);

bool FKey::IsValid() const
{
	// None is not in the list either, so testing it first only saves the lookup. A name that is
	// set but unlisted, such as a misspelled one, is invalid too.
	return !KeyName.IsNone() && KeyFlagsByName().Contains(KeyName);
}

bool FKey::IsModifierKey() const
{
	// Covers the left and right Shift, Control, Alt and Command keys; CapsLock is listed as a
	// plain button.
	return HasFlag(KeyName, Modifier);
}

bool FKey::IsGamepadKey() const
{
	return HasFlag(KeyName, Gamepad);
}

bool FKey::IsMouseButton() const
{
	// False for MouseScrollUp and MouseScrollDown, which are plain buttons, and for the mouse
	// axes.
	return HasFlag(KeyName, MouseButton);
}

bool FKey::IsFloatAxis() const
{
	// The flag decides, not the device: Gamepad_LeftTriggerAxis is an axis, while
	// Gamepad_LeftTrigger is a button.
	return HasFlag(KeyName, FloatAxis);
}

bool FKey::ShouldUpdateAxisWithoutSamples() const
{
	// True for MouseX, MouseY and MouseWheelAxis, where a frame without samples means no motion.
	// Gamepad axes lack the flag, as a stick keeps its position between samples.
	return HasFlag(KeyName, UpdateWithoutSamples);
}
