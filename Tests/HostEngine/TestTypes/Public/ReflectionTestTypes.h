#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "ReflectionTestTypes.generated.h"

class UReflectionTestObject;

UENUM(BlueprintType)
enum class EReflectionTestMode : uint8
{
	Idle UMETA(DisplayName = "Doing Nothing"),
	Walking = 3,
	Running,
};

UENUM()
enum EReflectionTestLegacy
{
	Legacy_First,
	Legacy_Second,
};

// A struct with nested references, a replication opt-out and a bitfield.
USTRUCT(BlueprintType)
struct FReflectionTestStruct
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Test")
	FName Name = TEXT("Default");

	UPROPERTY(EditAnywhere)
	float Amount = 1.5f;

	UPROPERTY(NotReplicated)
	UObject* Target = nullptr;

	UPROPERTY()
	TArray<UObject*> Targets;

	UPROPERTY()
	uint8 bPacked : 1;

	UPROPERTY()
	uint8 bAlsoPacked : 1;

	FReflectionTestStruct() : bPacked(false), bAlsoPacked(true) {}
};

// A struct deriving from another reflected struct.
USTRUCT()
struct FReflectionTestDerivedStruct : public FReflectionTestStruct
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Extra = 7;
};

/**
 * Every kind of reflected member the host supports, with their specifiers.
 */
UCLASS(BlueprintType, Blueprintable)
class HOSTENGINETESTTYPES_API UReflectionTestObject : public UObject
{
	GENERATED_BODY()

public:
	UReflectionTestObject();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Numbers", meta = (ClampMin = "0", ClampMax = "10"))
	int32 Count = 5;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Config)
	float Speed = 2.5f;

	UPROPERTY(VisibleAnywhere, Transient)
	double Precise = 0.25;

	UPROPERTY(EditInstanceOnly, SaveGame)
	int64 Big = 1234567890123ll;

	UPROPERTY(VisibleDefaultsOnly)
	uint8 Small = 200;

	UPROPERTY(VisibleInstanceOnly)
	bool bEnabled = true;

	UPROPERTY(EditAnywhere)
	uint8 bBitA : 1;

	UPROPERTY(EditAnywhere)
	uint8 bBitB : 1;

	UPROPERTY(Replicated)
	FName Label = TEXT("Label");

	UPROPERTY(ReplicatedUsing = OnRep_Title)
	FString Title = TEXT("Title");

	UPROPERTY(GlobalConfig)
	FText Caption;

	UPROPERTY()
	EReflectionTestMode Mode = EReflectionTestMode::Walking;

	UPROPERTY()
	TEnumAsByte<EReflectionTestLegacy> Legacy = Legacy_Second;

	UPROPERTY()
	FReflectionTestStruct Payload;

	UPROPERTY()
	FVector Location = FVector(1.f, 2.f, 3.f);

	UPROPERTY()
	FLinearColor Tint = FLinearColor(0.5f, 0.25f, 1.f, 1.f);

	UPROPERTY()
	UObject* Reference = nullptr;

	UPROPERTY(Instanced)
	class UReflectionTestObject* Child = nullptr;

	// A subclass declared further down: building either class builds the other.
	UPROPERTY()
	class UReflectionTestSubObject* SubReference = nullptr;

	UPROPERTY()
	TArray<UObject*> ReferenceArray;

	UPROPERTY()
	TArray<FReflectionTestStruct> StructArray;

	UPROPERTY()
	TMap<FName, UObject*> ReferenceMap;

	UPROPERTY()
	TMap<FName, int32> Scores;

	UPROPERTY()
	TSet<UObject*> ReferenceSet;

	UPROPERTY()
	TSet<FName> Tags;

	UPROPERTY()
	TSubclassOf<UReflectionTestObject> ObjectClass;

	UPROPERTY()
	UClass* AnyClass = nullptr;

	UPROPERTY()
	TWeakObjectPtr<UObject> WeakReference;

	UPROPERTY()
	TSoftObjectPtr<UObject> SoftReference;

	UPROPERTY()
	TSoftClassPtr<UReflectionTestObject> SoftClass;

	UPROPERTY()
	FSoftObjectPath Path;

	UPROPERTY()
	FSoftClassPath ClassPath;

	UPROPERTY()
	int32 Triple[3];

	// Not reflected: the garbage collector does not see it.
	UObject* NativeOnlyReference = nullptr;

	UFUNCTION()
	void OnRep_Title();

private:
	UPROPERTY()
	int32 Secret = 42;

public:
	int32 GetSecret() const { return Secret; }
};

// A class whose constructor takes the initializer and creates a component.
UCLASS()
class HOSTENGINETESTTYPES_API UReflectionTestOwner : public UObject
{
	GENERATED_BODY()

public:
	UReflectionTestOwner(const FObjectInitializer& ObjectInitializer);

	UPROPERTY()
	UReflectionTestObject* Component = nullptr;

	UPROPERTY()
	UReflectionTestObject* OptionalComponent = nullptr;
};

// Swaps the class of the base class's component.
UCLASS()
class HOSTENGINETESTTYPES_API UReflectionTestDerivedOwner : public UReflectionTestOwner
{
	GENERATED_BODY()

public:
	UReflectionTestDerivedOwner(const FObjectInitializer& ObjectInitializer);
};

// Asks to leave out both of the base class's components; only the optional one can be left out.
UCLASS()
class HOSTENGINETESTTYPES_API UReflectionTestSparseOwner : public UReflectionTestOwner
{
	GENERATED_BODY()

public:
	UReflectionTestSparseOwner(const FObjectInitializer& ObjectInitializer);
};

UCLASS()
class HOSTENGINETESTTYPES_API UReflectionTestSubObject : public UReflectionTestObject
{
	GENERATED_BODY()
};

UCLASS(Abstract)
class HOSTENGINETESTTYPES_API UReflectionTestAbstract : public UObject
{
	GENERATED_BODY()
};

// A config class: its default object is built on first use and loads its config section.
UCLASS(config = Game, defaultconfig)
class HOSTENGINETESTTYPES_API UReflectionTestSettings : public UObject
{
	GENERATED_BODY()

public:
	UReflectionTestSettings();

	virtual void PostInitProperties() override;

	UPROPERTY(Config, EditAnywhere)
	int32 Level = 3;

	UPROPERTY(Config)
	TArray<FString> Names;

	bool bConstructed = false;
	bool bPostInitPropertiesCalled = false;
};
