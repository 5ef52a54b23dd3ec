#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "DemoTestPawns.generated.h"

class UPellmoorNeedsComponent;

// A pawn that carries a needs component, as the example character does, without its body and controls.
UCLASS()
class DEMOTESTTYPES_API ADemoNeedsPawn : public APawn
{
	GENERATED_BODY()

public:
	ADemoNeedsPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere)
	UPellmoorNeedsComponent* Needs = nullptr;
};

// A pawn class that lets its instances decline the tour, as a Blueprint pawn class can.
UCLASS()
class DEMOTESTTYPES_API ADemoTutorialFlagPawn : public ADemoNeedsPawn
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	bool bShowTutorial = true;
};

// Inherits the switch from its superclass.
UCLASS()
class DEMOTESTTYPES_API ADemoTutorialFlagChildPawn : public ADemoTutorialFlagPawn
{
	GENERATED_BODY()
};

// A property of that name that is no bool says nothing about the tour.
UCLASS()
class DEMOTESTTYPES_API ADemoTutorialCountPawn : public ADemoNeedsPawn
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	int32 bShowTutorial = 0;
};

// Spawns a needs pawn for each player.
UCLASS()
class DEMOTESTTYPES_API ADemoTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	ADemoTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
