#include "Components/Visual.h"

UVisual::UVisual(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UVisual::ReleaseSlateResources(bool)
{
}

void UVisual::BeginDestroy()
{
	Super::BeginDestroy();
	// Children release their own resources when they are destroyed.
	ReleaseSlateResources(false);
}
