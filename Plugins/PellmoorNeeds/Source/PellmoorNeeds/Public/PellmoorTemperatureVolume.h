#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PellmoorNeedsVolumeMode.h"
#include "PellmoorTemperatureVolume.generated.h"

class UBoxComponent;

/**
 * A box that overrides the temperature inside it or adds an offset, blending in over a distance from its faces.
 * Listed with the world's temperature subsystem from BeginPlay to EndPlay; it never uses collision or overlaps.
 */
UCLASS()
class PELLMOORNEEDS_API APellmoorTemperatureVolume : public AActor
{
	GENERATED_BODY()

public:
	APellmoorTemperatureVolume(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** 0 on and outside the faces, rising to 1 at BlendDistance inside them; rotation and scale included. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature")
	float GetWeightAtLocation(const FVector& Location) const;

	/** The box that bounds the volume; the root component. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Temperature")
	UBoxComponent* Area = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Temperature")
	EPellmoorNeedsVolumeMode Mode = EPellmoorNeedsVolumeMode::Override;

	/** The temperature inside (Override) or the degrees added (Offset). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Temperature")
	float Temperature = -10.f;

	/** Higher priorities are applied later and so win among Override volumes. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Temperature")
	int32 Priority = 0;

	/** Depth inside the faces over which the weight rises from 0 to 1; 0 or less gives full weight inside. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Temperature")
	float BlendDistance = 200.f;

	/** Status effect asked for where the weight is at least 0.5; None asks for nothing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Temperature")
	FName StatusEffect;

protected:
	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};
