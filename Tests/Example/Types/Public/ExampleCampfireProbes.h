#pragma once

#include "CoreMinimal.h"
#include "Example/PellmoorNeedsExampleCampfire.h"
#include "ExampleCampfireProbes.generated.h"

// A campfire whose subclass leaves out the heat, the light and the flame; only the logs remain.
UCLASS()
class EXAMPLETESTTYPES_API AExampleBareCampfire : public APellmoorNeedsExampleCampfire
{
	GENERATED_BODY()

public:
	AExampleBareCampfire(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
