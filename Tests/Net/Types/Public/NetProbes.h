#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "NetProbes.generated.h"

UENUM()
enum class ENetProbeMood : uint8
{
	Calm,
	Busy,
	Angry,
};

// A struct with a field that stays on each machine.
USTRUCT()
struct NETTESTTYPES_API FNetProbeEntry
{
	GENERATED_BODY()

	UPROPERTY()
	FName Key;

	UPROPERTY()
	float Amount = 0.f;

	UPROPERTY(NotReplicated)
	int32 LocalOnly = 0;
};

// A replicated actor with properties of every kind, each condition and notify policy, and calls of every kind.
UCLASS()
class NETTESTTYPES_API ANetProbeActor : public AActor
{
	GENERATED_BODY()

public:
	ANetProbeActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UPROPERTY(Replicated)
	int32 Count = 0;

	UPROPERTY(Replicated)
	float Ratio = 0.f;

	UPROPERTY(Replicated)
	bool bFlag = false;

	UPROPERTY(Replicated)
	FName Label;

	UPROPERTY(Replicated)
	FString Text;

	UPROPERTY(Replicated)
	FText Title;

	UPROPERTY(Replicated)
	ENetProbeMood Mood = ENetProbeMood::Calm;

	UPROPERTY(Replicated)
	int64 Big = 0;

	UPROPERTY(Replicated)
	TArray<FNetProbeEntry> Entries;

	UPROPERTY(Replicated)
	AActor* Target = nullptr;

	// Registered but not marked Replicated: never sent.
	UPROPERTY()
	int32 Unmarked = 0;

	UPROPERTY(Replicated)
	int32 OwnerOnly = 0;

	UPROPERTY(Replicated)
	int32 SkipOwner = 0;

	UPROPERTY(Replicated)
	int32 InitialOnly = 0;

	UPROPERTY(ReplicatedUsing = OnRep_First)
	int32 First = 0;

	UPROPERTY(ReplicatedUsing = OnRep_Second)
	int32 Second = 0;

	// What each notify saw, in order: "<Notify> First=<First> Second=<Second>".
	TArray<FString> NotifyLog;
	// Every call that ran here, in order: "<Function>:<Argument>".
	TArray<FString> CallLog;

	UFUNCTION(Server, Reliable)
	void ServerPing(int32 Value);

	UFUNCTION(Server, Reliable, WithValidation)
	void ServerChecked(int32 Value);

	UFUNCTION(Server, Reliable)
	void ServerPoint(AActor* At);

	UFUNCTION(Client, Reliable)
	void ClientPong(int32 Value);

	UFUNCTION(NetMulticast, Unreliable)
	void MulticastShout(FName Word);

protected:
	// REPNOTIFY_Always.
	UFUNCTION()
	void OnRep_First();

	// REPNOTIFY_OnChanged.
	UFUNCTION()
	void OnRep_Second();

private:
	void ServerPing_Implementation(int32 Value);
	bool ServerChecked_Validate(int32 Value);
	void ServerChecked_Implementation(int32 Value);
	void ServerPoint_Implementation(AActor* At);
	void ClientPong_Implementation(int32 Value);
	void MulticastShout_Implementation(FName Word);
};

// A replicated component that logs its notify.
UCLASS()
class NETTESTTYPES_API UNetProbeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UNetProbeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UPROPERTY(ReplicatedUsing = OnRep_Value)
	int32 Value = 0;

	UPROPERTY(Replicated)
	AActor* Partner = nullptr;

	// "<Notify> Value=<Value> OwnerCount=<the owning probe actor's Count>" per notify.
	TArray<FString> NotifyLog;

	UFUNCTION(Server, Reliable)
	void ServerSetValue(int32 NewValue);

	UFUNCTION(Client, Reliable)
	void ClientNote(int32 Note);

	TArray<int32> Notes;

protected:
	UFUNCTION()
	void OnRep_Value();

private:
	void ServerSetValue_Implementation(int32 NewValue);
	void ClientNote_Implementation(int32 Note);
};

// A probe actor whose constructor adds a probe component.
UCLASS()
class NETTESTTYPES_API ANetProbeCarrier : public ANetProbeActor
{
	GENERATED_BODY()

public:
	ANetProbeCarrier(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UNetProbeComponent* Probe = nullptr;
};

// A probe actor that registers its own replicated properties in the reverse of their declared order, and before its
// base class's; each notify adds its name to NotifyLog.
UCLASS()
class NETTESTTYPES_API ANetProbeReordered : public ANetProbeActor
{
	GENERATED_BODY()

public:
	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UPROPERTY(ReplicatedUsing = OnRep_Early)
	int32 Early = 0;

	UPROPERTY(ReplicatedUsing = OnRep_Late)
	int32 Late = 0;

protected:
	UFUNCTION()
	void OnRep_Early();

	UFUNCTION()
	void OnRep_Late();
};

// A pawn with a probe component, for possession by players.
UCLASS()
class NETTESTTYPES_API ANetProbePawn : public APawn
{
	GENERATED_BODY()

public:
	ANetProbePawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UNetProbeComponent* Probe = nullptr;
};
