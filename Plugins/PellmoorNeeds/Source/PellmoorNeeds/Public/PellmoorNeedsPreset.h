#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "PellmoorNeedsTypes.h"
#include "PellmoorNeedsPreset.generated.h"

/** One named set of feature switches that components and the project settings can refer to. */
UCLASS()
class PELLMOORNEEDS_API UPellmoorNeedsPreset : public UDataAsset
{
	GENERATED_BODY()

public:
	/** For designers and Blueprints; changes no behaviour. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Preset")
	FText DisplayName;

	/** For designers and Blueprints; changes no behaviour. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Preset")
	FText Description;

	/** The switches a component takes when it uses this preset. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Preset")
	FPellmoorNeedsFeatures Features;
};
