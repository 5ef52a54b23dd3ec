#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Visual.generated.h"

// The base of widgets and slots: an object that may own Slate resources.
UCLASS(Abstract)
class UMG_API UVisual : public UObject
{
	GENERATED_BODY()

public:
	UVisual(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Drops the Slate widgets this object holds (and, with bReleaseChildren, those of its children).
	virtual void ReleaseSlateResources(bool bReleaseChildren);

	virtual void BeginDestroy() override;
};
