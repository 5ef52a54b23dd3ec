#pragma once

#include <gtest/gtest.h>

#include "../NeedsComponent/NeedsComponentTestAccess.h"
#include "Components/TextBlock.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HostTesting/HostTestWorld.h"
#include "Layout/Geometry.h"
#include "Rendering/DrawElements.h"
#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsSettings.h"
#include "Widgets/PellmoorNeedsEffectRowWidget.h"
#include "Widgets/PellmoorNeedsEffectWidget.h"

/** Ticks the effect widget and reads its private state for the tests. */
struct FPellmoorNeedsEffectWidgetTestAccess
{
	static void Tick(UPellmoorNeedsEffectWidget& Widget, float DeltaTime) { Widget.NativeTick(FGeometry(), DeltaTime); }
	static float HighlightTime(const UPellmoorNeedsEffectWidget& Widget) { return Widget.HighlightTime; }
	static float BlinkTime(const UPellmoorNeedsEffectWidget& Widget) { return Widget.BlinkTime; }
	static UTexture2D* IconTexture(const UPellmoorNeedsEffectWidget& Widget) { return Widget.IconTexture; }
};

/** Ticks the effect row and reads its pool and its choice for the tests. */
struct FPellmoorNeedsEffectRowWidgetTestAccess
{
	static void Tick(UPellmoorNeedsEffectRowWidget& Row, float DeltaTime) { Row.NativeTick(FGeometry(), DeltaTime); }
	static const TArray<UPellmoorNeedsEffectWidget*>& EffectWidgets(const UPellmoorNeedsEffectRowWidget& Row) { return Row.EffectWidgets; }
	static const TArray<FName>& ShownEffectIds(const UPellmoorNeedsEffectRowWidget& Row) { return Row.ShownEffectIds; }
};

/** A local player whose pawn carries a needs component with a few effect definitions of its own. */
class FEffectWidgetTest : public ::testing::Test
{
protected:
	FEffectWidgetTest()
		: World(LocalPlayerOptions())
	{
		Needs = NewObject<UPellmoorNeedsComponent>(World.GetPlayerPawn());
		Needs->StatusEffects = {Effect("Warm", false), Effect("Fed", false), Effect("Bleeding", true), Effect("Chilled", true), Effect("Hidden", false)};
		Needs->StatusEffects.Last().bShowInHUD = false;
		Needs->RegisterComponent();
	}

	void TearDown() override { GetMutableDefault<UPellmoorNeedsSettings>()->Theme = FPellmoorNeedsTheme(); }

	static FHostTestWorldOptions LocalPlayerOptions()
	{
		FHostTestWorldOptions Options;
		Options.bWithLocalPlayer = true;
		return Options;
	}

	static FPellmoorNeedsStatusEffect Effect(const TCHAR* Id, bool bDebuff)
	{
		FPellmoorNeedsStatusEffect Definition;
		Definition.Id = Id;
		Definition.bIsDebuff = bDebuff;
		Definition.Duration = 30.0f;
		Definition.Color = bDebuff ? FLinearColor(0.9f, 0.2f, 0.1f, 1.0f) : FLinearColor(1.0f, 0.6f, 0.1f, 1.0f);
		Definition.Stacking = EPellmoorNeedsStacking::Stack;
		return Definition;
	}

	/** The running entry of Id, to set its clock, stacks and expiry directly. */
	FPellmoorNeedsActiveEffect* Running(const TCHAR* Id)
	{
		for (FPellmoorNeedsActiveEffect& Active : FPellmoorNeedsComponentTestAccess::MutableActiveEffects(*Needs))
		{
			if (Active.Id == FName(Id))
			{
				return &Active;
			}
		}
		return nullptr;
	}

	void SetClock(float Clock) { FPellmoorNeedsComponentTestAccess::SetClock(*Needs, Clock); }

	/** An effect widget with its default layout, bound to Id. */
	UPellmoorNeedsEffectWidget* MakeEffectWidget(const TCHAR* Id)
	{
		UPellmoorNeedsEffectWidget* const Widget = CreateWidget<UPellmoorNeedsEffectWidget>(World.GetPlayerController());
		Widget->TakeWidget();
		Widget->SetEffect(Needs, Id);
		return Widget;
	}

	static FString TextOf(const UTextBlock* Text) { return Text ? Text->GetText().ToString() : FString(TEXT("<none>")); }

	FHostTestWorld World;
	UPellmoorNeedsComponent* Needs = nullptr;
};
