#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "SkeletalMeshComponent.generated.h"

// A character's animated mesh; the host keeps only its place in the component tree.
UCLASS(BlueprintType)
class ENGINE_API USkeletalMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
