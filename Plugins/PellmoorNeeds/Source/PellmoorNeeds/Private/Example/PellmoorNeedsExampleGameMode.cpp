/*
 * Sets the default pawn class in the constructor, so a derived class can still replace it.
 */
#include "Example/PellmoorNeedsExampleGameMode.h"

#include "Example/PellmoorNeedsExampleCharacter.h"

APellmoorNeedsExampleGameMode::APellmoorNeedsExampleGameMode(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	DefaultPawnClass = APellmoorNeedsExampleCharacter::StaticClass();
}
