#include "HostInputFeed.h"

#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"

namespace
{
UPlayerInput* FeedableInput(APlayerController* Controller, const FKey& Key)
{
	if (!IsValid(Controller) || !Key.IsValid())
	{
		return nullptr;
	}
	return Controller->PlayerInput;
}
} // namespace

bool FHostInputFeed::PressKey(APlayerController* Controller, const FKey& Key)
{
	UPlayerInput* Input = FeedableInput(Controller, Key);
	if (Input == nullptr || Key.IsFloatAxis() || Input->IsPressed(Key))
	{
		return false;
	}
	return Input->InputKey(Key, IE_Pressed, 1.f, Key.IsGamepadKey());
}

bool FHostInputFeed::ReleaseKey(APlayerController* Controller, const FKey& Key)
{
	UPlayerInput* Input = FeedableInput(Controller, Key);
	if (Input == nullptr || !Input->IsPressed(Key))
	{
		return false;
	}
	return Input->InputKey(Key, IE_Released, 0.f, Key.IsGamepadKey());
}

bool FHostInputFeed::TapKey(APlayerController* Controller, const FKey& Key)
{
	return PressKey(Controller, Key) && ReleaseKey(Controller, Key);
}

bool FHostInputFeed::SetAxis(APlayerController* Controller, const FKey& Key, float Value)
{
	UPlayerInput* Input = FeedableInput(Controller, Key);
	if (Input == nullptr || !Key.IsFloatAxis() || !FMath::IsFinite(Value))
	{
		return false;
	}
	return Input->InputAxis(Key, Value, 0.f, 1, Key.IsGamepadKey());
}

void FHostInputFeed::ReleaseAllKeys(APlayerController* Controller)
{
	if (UPlayerInput* Input = FeedableInput(Controller, EKeys::AnyKey))
	{
		Input->FlushPressedKeys();
	}
}
