/*
 * Gives the test pawn its needs component as a default subobject and makes that pawn the test game
 * mode's default.
 */
#include "DemoTestPawns.h"

#include "PellmoorNeedsComponent.h"

ADemoNeedsPawn::ADemoNeedsPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Needs = CreateDefaultSubobject<UPellmoorNeedsComponent>(TEXT("Needs"));
}

ADemoTestGameMode::ADemoTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DefaultPawnClass = ADemoNeedsPawn::StaticClass();
}
