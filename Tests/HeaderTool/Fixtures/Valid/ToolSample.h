#pragma once

// A header with the forms the tool must read, and text that only looks like markup.
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ToolSample.generated.h"

#define UCLASS_LOOKALIKE(...) UCLASS(__VA_ARGS__)
#define MULTI_LINE_MACRO(X) \
	UPROPERTY() int32 X;

/* UCLASS() class UCommentedOut : public UObject { GENERATED_BODY() }; */
// USTRUCT() struct FCommentedOut { GENERATED_BODY() };

class UToolOther;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FToolSampleSignature, class UToolOther*, Source);

UENUM(BlueprintType)
enum class EToolSampleKind : uint8
{
	First UMETA(DisplayName = "First Kind"),
	Second = 4 UMETA(Hidden),
	Third,
};

USTRUCT(BlueprintType)
struct TOOLSAMPLE_API FToolSampleEntry
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, meta = (ToolTip = "a ; tricky , value"))
	TMap<FName, int32> Counts;
};
