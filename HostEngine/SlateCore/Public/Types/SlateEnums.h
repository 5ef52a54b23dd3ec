#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "SlateEnums.generated.h"

// How a child is placed across the width its slot gives it.
UENUM(BlueprintType)
enum EHorizontalAlignment
{
	HAlign_Fill UMETA(DisplayName = "Fill"),
	HAlign_Left UMETA(DisplayName = "Left"),
	HAlign_Center UMETA(DisplayName = "Center"),
	HAlign_Right UMETA(DisplayName = "Right"),
};

// How a child is placed across the height its slot gives it.
UENUM(BlueprintType)
enum EVerticalAlignment
{
	VAlign_Fill UMETA(DisplayName = "Fill"),
	VAlign_Top UMETA(DisplayName = "Top"),
	VAlign_Center UMETA(DisplayName = "Center"),
	VAlign_Bottom UMETA(DisplayName = "Bottom"),
};

UENUM(BlueprintType)
enum EOrientation
{
	Orient_Horizontal,
	Orient_Vertical,
};
