/*
 * Declares one reflected class that mixes marked properties and functions with plain members, an
 * editor-only block and a second base, so a single header covers many forms of declaration.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ToolClass.generated.h"

UCLASS(Config = Game, DefaultConfig, meta = (DisplayName = "Tool Class"))
class TOOLSAMPLE_API UToolClass : public UObject, public FToolMixin
{
	GENERATED_BODY()

	UPROPERTY()
	int32 PrivateByDefault = 1;

public:
	UToolClass(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(Config, EditAnywhere, Category = "A|B")
	float Speed = 5.f;

	UPROPERTY(ReplicatedUsing = OnRep_Count)
	int32 Count{3};

	UPROPERTY()
	uint8 bBit : 1;

#if WITH_EDITORONLY_DATA
	UPROPERTY()
	int32 EditorOnly = 0;
#endif

	/* The markup sits inside a string literal, so it declares nothing. */
	const char* Text = "UPROPERTY() int32 NotAProperty;";

	UFUNCTION()
	void OnRep_Count();

	UFUNCTION(Server, Reliable, WithValidation)
	void ServerDo(int32 Value, const FString& Why);

	UFUNCTION(BlueprintNativeEvent)
	FText Describe(UPARAM(ref) TArray<FName>& Names) const;

	virtual FText Describe_Implementation(TArray<FName>& Names) const;

	/* A body with nested braces on one line, which must be passed over as a whole. */
	void Inline() { if (Count > 0) { Count = 0; } }

protected:
	UFUNCTION(BlueprintCallable)
	static TArray<FName> Listed(UObject* WorldContextObject, int32 Count = 2);
};
