/*
 * Tells the object initializer to skip three default subobjects by name, before the base
 * constructor runs.
 */
#include "ExampleCampfireProbes.h"

AExampleBareCampfire::AExampleBareCampfire(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.DoNotCreateDefaultSubobject(TEXT("Heat")).DoNotCreateDefaultSubobject(TEXT("Light")).DoNotCreateDefaultSubobject(TEXT("FlameMesh")))
{
}
