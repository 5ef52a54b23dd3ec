#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ReflectionFunctionTypes.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FReflectionTestSignature, int32, Value, const FString&, Label);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FReflectionTestNoParamSignature);
DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(int32, FReflectionTestQuery, int32, Input);

// Reflected functions of every kind the host supports.
UCLASS()
class HOSTENGINETESTTYPES_API UReflectionTestInteractable : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void PellmoorInteract(UObject* Interactor);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	int32 ScoreFor(const FString& Label, int32& OutBonus);

	UFUNCTION(BlueprintImplementableEvent)
	FText Describe() const;

	UFUNCTION(Server, Reliable, WithValidation)
	void ServerSetValue(int32 NewValue);

	UFUNCTION(Client, Unreliable)
	void ClientNotify(const FString& Message);

	UFUNCTION(NetMulticast, Reliable)
	void MulticastPing();

	UFUNCTION(BlueprintPure, Category = "Math")
	static int32 Twice(int32 Value);

	UFUNCTION(BlueprintCallable, meta = (AutoCreateRefTerm = "Values"))
	TArray<FName> GetNames(UPARAM(ref) TArray<int32>& Values, FName Prefix = NAME_None) const;

	UFUNCTION(Exec, CallInEditor)
	void Poke();

	UObject* LastInteractor = nullptr;
	int32 Value = 0;
	TArray<FString> Messages;
	int32 Pings = 0;

protected:
	virtual int32 ScoreFor_Implementation(const FString& Label, int32& OutBonus);

private:
	UFUNCTION()
	void HiddenHelper(int32 Amount);

	int32 HiddenTotal = 0;

public:
	int32 GetHiddenTotal() const { return HiddenTotal; }
};

// Overrides a native event's implementation without redeclaring the function.
UCLASS()
class HOSTENGINETESTTYPES_API UReflectionTestInteractableChild : public UReflectionTestInteractable
{
	GENERATED_BODY()

protected:
	virtual int32 ScoreFor_Implementation(const FString& Label, int32& OutBonus) override;
};

// Receives dynamic delegate broadcasts and records them.
UCLASS()
class HOSTENGINETESTTYPES_API UReflectionTestListener : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable)
	FReflectionTestSignature OnChanged;

	UPROPERTY(BlueprintAssignable)
	FReflectionTestNoParamSignature OnPoked;

	UFUNCTION()
	void HandleChanged(int32 Value, const FString& Label);

	UFUNCTION()
	void HandleChangedAgain(int32 Value, const FString& Label);

	UFUNCTION()
	void HandlePoked();

	UFUNCTION()
	int32 HandleQuery(int32 Input);

	// What HandleChanged does besides recording, on Broadcaster's OnChanged: bind Other's HandleChangedAgain, unbind
	// Other's HandleChanged, or broadcast again.
	UReflectionTestListener* Broadcaster = nullptr;
	UReflectionTestListener* Other = nullptr;
	bool bBindOtherOnce = false;
	bool bUnbindOther = false;
	bool bRebroadcastOnce = false;

	TArray<FString> Log;
};

// Reports one extra, non-reflected reference through the class hook.
UCLASS()
class HOSTENGINETESTTYPES_API UReflectionTestHolder : public UObject
{
	GENERATED_BODY()

public:
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	virtual void BeginDestroy() override;
	virtual void FinishDestroy() override;

	UObject* HiddenReference = nullptr;

	// Names of holders in the order their BeginDestroy and FinishDestroy ran.
	static TArray<FString>& DestroyLog();
};
