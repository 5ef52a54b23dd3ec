/*
 * Builds the world shared by the character tests: the default needs are set before the world and
 * its local player exist, then the fixture's pointers are filled and one frame is run.
 */
#include "ExampleTestSupport.h"

#include "Camera/CameraComponent.h"

void FExampleCharacterTest::SetUp()
{
	Settings.Mutable().DefaultNeeds = StillDefaultNeeds();
	FHostTestWorldOptions Options;
	Options.bWithLocalPlayer = true;
	Options.GameModeClass = GameModeClass();
	World = std::make_unique<FHostTestWorld>(Options);
	Controller = World->GetPlayerController();
	Character = Cast<APellmoorNeedsExampleCharacter>(World->GetPlayerPawn());
	ASSERT_NE(Controller, nullptr);
	ASSERT_NE(Character, nullptr);
	Needs = Character->Needs;
	Movement = Character->GetCharacterMovement();
	ASSERT_NE(Needs, nullptr);
	ASSERT_NE(Movement, nullptr);
	Step();
}

float FExampleCharacterTest::CameraHeight() const
{
	return Character->Camera->GetRelativeLocation().Z;
}
