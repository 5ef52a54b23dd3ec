/*
 * Each tick the row makes sure it has a component, compares that component's effect revision with
 * the cached one and rebuilds on a difference. A rebuild picks the ids to show, grows the widget
 * pool to match, then binds each pooled widget to the id at its own index and collapses the rest.
 * SetNeedsComponent merely invalidates the cached revision, so the work itself waits for
 * NativeTick.
 */
#include "Widgets/PellmoorNeedsEffectRowWidget.h"

#include "Blueprint/WidgetTree.h"
#include "Components/HorizontalBox.h"
#include "Components/HorizontalBoxSlot.h"
#include "PellmoorNeedsComponent.h"
#include "Widgets/PellmoorNeedsEffectWidget.h"

UPellmoorNeedsEffectRowWidget::UPellmoorNeedsEffectRowWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPellmoorNeedsEffectRowWidget::BuildDefaultLayout()
{
	UHorizontalBox* const List = WidgetTree->ConstructWidget<UHorizontalBox>(UHorizontalBox::StaticClass(), TEXT("EffectList"));
	WidgetTree->RootWidget = List;
	EffectList = List;
}

void UPellmoorNeedsEffectRowWidget::SetNeedsComponent(UPellmoorNeedsComponent* Component)
{
	if (Component != GetNeedsComponent())
	{
		// Two components can stand at the same revision number, so without this reset a swap could
		// pass unnoticed. The test comes before the base call, while GetNeedsComponent still
		// returns the earlier component.
		CachedEffectsRevision = -1;
	}
	Super::SetNeedsComponent(Component);
}

void UPellmoorNeedsEffectRowWidget::SetTheme(const FPellmoorNeedsTheme& NewTheme)
{
	Super::SetTheme(NewTheme);
	for (UPellmoorNeedsEffectWidget* const Widget : EffectWidgets)
	{
		if (Widget)
		{
			Widget->SetTheme(NewTheme);
		}
	}
}

void UPellmoorNeedsEffectRowWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	UPellmoorNeedsComponent* Component = GetNeedsComponent();
	if (!Component)
	{
		Component = FindNeedsComponent();
		if (Component)
		{
			SetNeedsComponent(Component);
		}
	}
	// NoComponentRevision (-2) differs from the initial -1, so a row without a component still
	// rebuilds once, which empties it, and then stays idle.
	const int32 Revision = Component ? Component->GetEffectsRevision() : NoComponentRevision;
	if (Revision != CachedEffectsRevision)
	{
		CachedEffectsRevision = Revision;
		RebuildEffects();
	}
}

void UPellmoorNeedsEffectRowWidget::RebuildEffects()
{
	ChooseShownEffects();
	if (!EffectList)
	{
		return;
	}
	GrowPool();
	UPellmoorNeedsComponent* const Component = GetNeedsComponent();
	for (int32 Index = 0; Index < EffectWidgets.Num(); ++Index)
	{
		UPellmoorNeedsEffectWidget* const Widget = EffectWidgets[Index];
		if (!Widget)
		{
			continue;
		}
		// With five pooled widgets and three ids, widgets 0 to 2 are bound; 3 and 4 are unbound
		// and collapsed, so they take up no room.
		const bool bShown = ShownEffectIds.IsValidIndex(Index);
		Widget->SetEffect(bShown ? Component : nullptr, bShown ? ShownEffectIds[Index] : NAME_None);
		Widget->SetVisibility(bShown ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Collapsed);
	}
}

void UPellmoorNeedsEffectRowWidget::ChooseShownEffects()
{
	ShownEffectIds.Reset();
	ShownDebuffIds.Reset();
	const UPellmoorNeedsComponent* const Component = GetNeedsComponent();
	if (!Component)
	{
		return;
	}
	for (const FPellmoorNeedsActiveEffect& Effect : Component->GetActiveStatusEffects())
	{
		const FPellmoorNeedsStatusEffect* const Definition = Component->FindEffectDefinition(Effect.Id);
		if (!Definition || !Definition->bShowInHUD)
		{
			continue;
		}
		(Definition->bIsDebuff ? ShownDebuffIds : ShownEffectIds).Add(Effect.Id);
	}
	ShownEffectIds.Append(ShownDebuffIds);
	// The cap cuts debuffs before buffs.
	const int32 Cap = FMath::Max(MaxEffects, 1);
	// With MaxEffects 10, eight buffs and four debuffs give 12 ids; the cut keeps all the buffs
	// and the first two debuffs.
	if (ShownEffectIds.Num() > Cap)
	{
		ShownEffectIds.SetNum(Cap, false);
	}
}

void UPellmoorNeedsEffectRowWidget::GrowPool()
{
	const TSubclassOf<UPellmoorNeedsEffectWidget> WidgetClass = EffectWidgetClass ? EffectWidgetClass : TSubclassOf<UPellmoorNeedsEffectWidget>(UPellmoorNeedsEffectWidget::StaticClass());
	while (EffectWidgets.Num() < ShownEffectIds.Num())
	{
		UPellmoorNeedsEffectWidget* const Widget = Cast<UPellmoorNeedsEffectWidget>(UUserWidget::CreateWidgetInstance(*this, WidgetClass, NAME_None));
		// The pool may then be shorter than the id list. RebuildEffects walks the pool, so the
		// surplus ids are simply not shown.
		if (!Widget)
		{
			return;
		}
		if (bOverrideTheme)
		{
			Widget->SetTheme(Theme);
		}
		// EffectList can be another kind of panel; the cast then fails and the widget is added
		// without Spacing.
		if (UHorizontalBoxSlot* const Slot = Cast<UHorizontalBoxSlot>(EffectList->AddChild(Widget)))
		{
			Slot->SetPadding(FMargin(0.0f, 0.0f, Spacing, 0.0f));
			Slot->SetVerticalAlignment(VAlign_Bottom);
		}
		// Appended in the same order as the panel's children, so a pool index is also a display
		// position.
		EffectWidgets.Add(Widget);
	}
}
