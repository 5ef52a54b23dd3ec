#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Templates/Function.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "HostBroadcastRecorder.generated.h"

class AActor;
class ACharacter;
class AController;
class UDamageType;
class UPrimitiveComponent;

// One handler call: which handler ran and the arguments it received, in parameter order by kind.
struct HOSTTESTING_API FHostRecordedCall
{
	FName Handler;
	int32 Sequence = 0;
	TArray<TWeakObjectPtr<UObject>> Objects;
	TArray<float> Numbers;
	TArray<FName> Names;

	UObject* GetObject(int32 Index) const { return Objects.IsValidIndex(Index) ? Objects[Index].Get() : nullptr; }
};

// Binds to dynamic multicast delegates of common shapes and records every broadcast in order. OnRecord, when set,
// runs inside each broadcast so a test can look at the world at that moment.
UCLASS(Transient)
class HOSTTESTING_API UHostBroadcastRecorder : public UObject
{
	GENERATED_BODY()

public:
	UHostBroadcastRecorder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	TFunction<void(const FHostRecordedCall&)> OnRecord;

	const TArray<FHostRecordedCall>& GetCalls() const { return Calls; }
	int32 Count(FName Handler) const;
	void Reset() { Calls.Reset(); }

	UFUNCTION()
	void OnNoParams();

	UFUNCTION()
	void OnActor(AActor* Actor);

	UFUNCTION()
	void OnActorPair(AActor* First, AActor* Second);

	UFUNCTION()
	void OnName(FName Name);

	UFUNCTION()
	void OnNameInt(FName Name, int32 Value);

	UFUNCTION()
	void OnNameFloatFloat(FName Name, float First, float Second);

	UFUNCTION()
	void OnBool(bool bValue);

	UFUNCTION()
	void OnFloat(float Value);

	UFUNCTION()
	void OnFloatActor(float Value, AActor* Actor);

	UFUNCTION()
	void OnTakeAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser);

	UFUNCTION()
	void OnComponentBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	void OnComponentEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	UFUNCTION()
	void OnMovementModeChanged(ACharacter* Character, EMovementMode PrevMovementMode, uint8 PreviousCustomMode);

private:
	void Record(FHostRecordedCall&& Call);

	TArray<FHostRecordedCall> Calls;
};
