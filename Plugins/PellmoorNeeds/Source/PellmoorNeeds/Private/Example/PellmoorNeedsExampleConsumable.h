#pragma once

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "PellmoorNeedsExampleConsumable.generated.h"

class USphereComponent;
class UStaticMeshComponent;

/** A consumable was taken; Consumer is the actor whose needs it fed. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FPellmoorNeedsExampleConsumedSignature, AActor*, Consumer);

/**
 * A placeable pickup: a bobbing, spinning mesh inside an overlap sphere. Whoever walks in is fed the item's effects
 * through its needs component; the consumable then disappears for good, or hides and comes back after a delay.
 * Consumption is decided on the server; clients follow the replicated availability.
 */
UCLASS(Config = Engine)
class PELLMOORNEEDS_API APellmoorNeedsExampleConsumable : public AActor
{
	GENERATED_BODY()

public:
	APellmoorNeedsExampleConsumable(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Example")
	USphereComponent* Trigger = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Example")
	UStaticMeshComponent* Mesh = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	FName ItemId = FName(TEXT("Berries"));

	/** Need names, "Effect." and "Cure." keys, as the needs component's items take them. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	TMap<FName, float> Effects;

	/** Seconds until the consumable comes back; 0 or less consumes it for good. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	float RespawnSeconds = 15.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	bool bConsumeOnOverlap = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	bool bAnimate = true;

	/** Raised on the server only. */
	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Example")
	FPellmoorNeedsExampleConsumedSignature OnConsumed;

	/** Feeds Consumer on the server when the consumable is available and Consumer's needs take the item. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Example")
	bool TryConsume(AActor* Consumer);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Example")
	bool IsAvailable() const;

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
	virtual void BeginPlay() override;
	virtual void NotifyActorBeginOverlap(AActor* OtherActor) override;
	virtual void Tick(float DeltaSeconds) override;

protected:
	UFUNCTION()
	void OnRep_Available();

private:
	/** The timer callback: available again, and taken at once by a pawn still standing inside. */
	void Respawn();
	void SetMeshVisible(bool bVisible);

	UPROPERTY(ReplicatedUsing = OnRep_Available)
	bool bAvailable = true;

	FTimerHandle RespawnTimerHandle;
	/** The mesh's placed relative location, the centre of the bobbing. */
	FVector MeshBaseLocation = FVector::ZeroVector;
	/** The animation's two motions, each kept within one turn so that long play loses no precision. */
	float BobPhase = 0.f;
	float SpinYaw = 0.f;
};
