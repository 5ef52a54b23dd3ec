#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "GameFramework/Controller.h"
#include "Widgets/PellmoorNeedsWidget.h"
#include "Widgets/PellmoorNeedsWidgetBase.h"
#include "HudHostingProbes.generated.h"

// A HUD class that is a plain user widget: shown, never handed a component.
UCLASS()
class UHudProbePlainHud : public UUserWidget
{
	GENERATED_BODY()
};

// A HUD derived from the widget base only: it has to find its component itself.
UCLASS()
class UHudProbeBaseHud : public UPellmoorNeedsWidgetBase
{
	GENERATED_BODY()
};

// Needs HUD classes that cannot be made.
UCLASS(Abstract)
class UHudProbeAbstractHud : public UPellmoorNeedsWidget
{
	GENERATED_BODY()
};

UCLASS(Deprecated)
class UDEPRECATED_HudProbeDeprecatedHud : public UPellmoorNeedsWidget
{
	GENERATED_BODY()
};

// A controller that is no player's: an AI's.
UCLASS()
class AHudProbeAIController : public AController
{
	GENERATED_BODY()
};
