/*
 * Links a widget to a needs component, resolves its theme and gives it a layout when its widget
 * tree has no root. A component passed in or found through the owning player is kept in one
 * reference, which GetOrBindNeedsComponent reads first and fills on a miss. MakeText helps build
 * layouts and takes its shadow colour from the theme in force.
 */
#include "Widgets/PellmoorNeedsWidgetBase.h"

#include "Blueprint/WidgetTree.h"
#include "Components/TextBlock.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "PellmoorNeedsComponent.h"
#include "Styling/CoreStyle.h"
#include "Widgets/PellmoorNeedsActiveTheme.h"

UPellmoorNeedsWidgetBase::UPellmoorNeedsWidgetBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPellmoorNeedsWidgetBase::SetTheme(const FPellmoorNeedsTheme& NewTheme)
{
	Theme = NewTheme;
	bOverrideTheme = true;
}

void UPellmoorNeedsWidgetBase::SetNeedsComponent(UPellmoorNeedsComponent* Component)
{
	NeedsComponent = Component;
}

UPellmoorNeedsComponent* UPellmoorNeedsWidgetBase::GetNeedsComponent() const
{
	return NeedsComponent.Get();
}

void UPellmoorNeedsWidgetBase::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	if (!bTickedOnce)
	{
		// Set before the lookup, so the tick tries once even if nothing is found; a later
		// GetOrBindNeedsComponent call searches again.
		bTickedOnce = true;
		GetOrBindNeedsComponent();
	}
}

UPellmoorNeedsComponent* UPellmoorNeedsWidgetBase::GetOrBindNeedsComponent()
{
	// A component already held wins over the search, so a change of pawn alone does not rebind the
	// widget.
	if (UPellmoorNeedsComponent* const Bound = GetNeedsComponent())
	{
		return Bound;
	}
	UPellmoorNeedsComponent* const Found = FindNeedsComponent();
	if (Found)
	{
		SetNeedsComponent(Found);
	}
	return Found;
}

FPellmoorNeedsTheme UPellmoorNeedsWidgetBase::GetTheme() const
{
	return GetThemeRef();
}

const FPellmoorNeedsTheme& UPellmoorNeedsWidgetBase::GetThemeRef() const
{
	return PellmoorNeedsActiveTheme(bOverrideTheme, Theme);
}

void UPellmoorNeedsWidgetBase::BuildDefaultLayout()
{
}

TSharedRef<SWidget> UPellmoorNeedsWidgetBase::RebuildWidget()
{
	// Must precede the parent's rebuild, which makes the Slate widget from the root; an existing
	// root is kept.
	if (WidgetTree && !WidgetTree->RootWidget)
	{
		BuildDefaultLayout();
	}
	return Super::RebuildWidget();
}

// The pawn's component wins over the controller's; null without an owning player or when neither
// has one.
UPellmoorNeedsComponent* UPellmoorNeedsWidgetBase::FindNeedsComponent() const
{
	const APlayerController* const Player = GetOwningPlayer();
	if (!Player)
	{
		return nullptr;
	}
	if (const APawn* const Pawn = Player->GetPawn())
	{
		if (UPellmoorNeedsComponent* const OnPawn = Pawn->FindComponentByClass<UPellmoorNeedsComponent>())
		{
			return OnPawn;
		}
	}
	return Player->FindComponentByClass<UPellmoorNeedsComponent>();
}

// Null without a widget tree; the caller must add the returned text to a parent.
UTextBlock* UPellmoorNeedsWidgetBase::MakeText(FName Name, int32 Size, const FLinearColor& Color)
{
	UTextBlock* const Text = WidgetTree ? WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), Name) : nullptr;
	if (!Text)
	{
		return nullptr;
	}
	Text->SetFont(FCoreStyle::GetDefaultFontStyle("Bold", Size));
	Text->SetColorAndOpacity(FSlateColor(Color));
	Text->SetShadowOffset(FVector2D(1.0f, 1.0f));
	Text->SetShadowColorAndOpacity(GetThemeRef().TextShadowColor);
	return Text;
}
