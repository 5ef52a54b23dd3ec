/*
 * Follows a user widget through its life: creation, one-time initialisation, building on
 * TakeWidget, ticking as it paints, destruction and garbage collection. The tests hold the Slate
 * widget themselves and paint it with PaintRoot instead of using the viewport, so they decide when
 * it lives and dies. The probe's counters show which lifecycle calls have run. The world has a
 * local player because the widgets need a controller to own them.
 */
#include <gtest/gtest.h>

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/TextBlock.h"
#include "GameFramework/PlayerController.h"
#include "HostTesting/HostTestWorld.h"
#include "SlateTestWidgets.h"
#include "UMGProbeWidgets.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace
{
	FHostTestWorldOptions WithLocalPlayer()
	{
		FHostTestWorldOptions Options;
		Options.bWithLocalPlayer = true;
		return Options;
	}
}

TEST(UMGUserWidget, CreateWidgetRefusesWhatCannotBeMadeAndInitialisesOnce)
{
	FHostTestWorld World(WithLocalPlayer());
	APlayerController* const Player = World.GetPlayerController();
	ASSERT_NE(Player, nullptr);

	// The cast gives the null owner a type, so that the compiler can pick the player controller
	// form of CreateWidget.
	EXPECT_EQ(CreateWidget<UUserWidget>(static_cast<APlayerController*>(nullptr), UUMGProbeUserWidget::StaticClass()), nullptr);
	EXPECT_EQ(CreateWidget<UUserWidget>(Player, nullptr), nullptr);
	EXPECT_EQ(CreateWidget<UUserWidget>(Player, UUMGProbeAbstractWidget::StaticClass()), nullptr);
	// The base class itself is refused just like the abstract subclass; a concrete subclass is
	// needed.
	EXPECT_EQ(CreateWidget<UUserWidget>(Player, UUserWidget::StaticClass()), nullptr);

	UUMGProbeUserWidget* const Widget = CreateWidget<UUMGProbeUserWidget>(Player);
	ASSERT_NE(Widget, nullptr);
	EXPECT_EQ(Widget->GetOwningPlayer(), Player);
	ASSERT_NE(Widget->WidgetTree, nullptr);
	EXPECT_EQ(Widget->WidgetTree->RootWidget, nullptr);
	EXPECT_EQ(Widget->InitializedCount, 1);
	// CreateWidget has already initialised the widget, so a second call returns false and must not
	// run the hook again.
	EXPECT_FALSE(Widget->Initialize());
	EXPECT_EQ(Widget->InitializedCount, 1);
	// Construction belongs to building the Slate widget, which has not happened yet.
	EXPECT_EQ(Widget->ConstructCount, 0);
}

TEST(UMGUserWidget, ChildWidgetsShareTheOwningPlayer)
{
	FHostTestWorld World(WithLocalPlayer());
	APlayerController* const Player = World.GetPlayerController();
	UUMGProbeUserWidget* const Parent = CreateWidget<UUMGProbeUserWidget>(Player);
	ASSERT_NE(Parent, nullptr);

	// Building a user widget through a tree initialises it as CreateWidget would, hence the count
	// of 1 below.
	UUMGProbeUserWidget* const InTree = Parent->WidgetTree->ConstructWidget<UUMGProbeUserWidget>(UUMGProbeUserWidget::StaticClass(), TEXT("InTree"));
	UUMGProbeUserWidget* const Owned = CreateWidget<UUMGProbeUserWidget>(Parent);
	// The player is found through two steps here: OfChild is owned by InTree, which itself sits in
	// Parent's tree.
	UUMGProbeUserWidget* const OfChild = CreateWidget<UUMGProbeUserWidget>(InTree);
	UTextBlock* const Text = Parent->WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("Text"));
	for (UWidget* const Child : TArray<UWidget*>{InTree, Owned, OfChild, Text})
	{
		ASSERT_NE(Child, nullptr);
		EXPECT_EQ(Child->GetOwningPlayer(), Player) << *Child->GetName();
	}
	EXPECT_EQ(InTree->GetOuter(), Parent->WidgetTree);
	EXPECT_EQ(InTree->InitializedCount, 1);
	EXPECT_EQ(Parent->WidgetTree->ConstructWidget<UWidget>(nullptr), nullptr);
	// A class that does not derive from the requested type yields null, not a wrongly typed
	// widget.
	EXPECT_EQ(Parent->WidgetTree->ConstructWidget<UTextBlock>(UUMGProbeLeaf::StaticClass()), nullptr);
	// A widget outside any user widget's tree has no player.
	EXPECT_EQ(NewObject<UTextBlock>()->GetOwningPlayer(), nullptr);
}

TEST(UMGUserWidget, TakeWidgetBuildsOnceConstructsAndTicksFromThePaintPass)
{
	FHostTestWorld World(WithLocalPlayer());
	UUMGProbeUserWidget* const Widget = CreateWidget<UUMGProbeUserWidget>(World.GetPlayerController());
	Widget->bBuildLeaf = true;

	// The reference must be held: the second TakeWidget returns the same widget only while the
	// first is still alive.
	TSharedRef<SWidget> Slate = Widget->TakeWidget();
	EXPECT_EQ(Widget->TakeWidget(), Slate);
	EXPECT_EQ(Widget->ConstructCount, 1);
	UUMGProbeLeaf* const Leaf = Cast<UUMGProbeLeaf>(Widget->WidgetTree->RootWidget);
	ASSERT_NE(Leaf, nullptr);
	EXPECT_EQ(Leaf->RebuildCount, 1);

	FSlateWindowElementList Elements;
	// The last argument is the frame time, and it comes back as the tick's delta because ticking
	// is part of the paint pass.
	PaintRoot(Slate, Elements, FVector2D(800.0f, 600.0f), 1.0f, 0.25f);
	EXPECT_EQ(Widget->TickCount, 1);
	EXPECT_FLOAT_EQ(Widget->LastTickDelta, 0.25f);
	EXPECT_EQ(Elements.Num(), 1);

	// Collapsed: neither painted nor ticked.
	Widget->SetVisibility(ESlateVisibility::Collapsed);
	// Without clearing, the box from the first paint would still be counted.
	Elements.ResetElementList();
	PaintRoot(Slate, Elements);
	EXPECT_EQ(Widget->TickCount, 1);
	EXPECT_EQ(Elements.Num(), 0);
}

TEST(UMGUserWidget, RenderOpacityOfAParentReachesItsContent)
{
	FHostTestWorld World(WithLocalPlayer());
	UUMGProbeUserWidget* const Widget = CreateWidget<UUMGProbeUserWidget>(World.GetPlayerController());
	Widget->bBuildLeaf = true;
	Widget->SetRenderOpacity(0.5f);
	TSharedRef<SWidget> Slate = Widget->TakeWidget();
	UUMGProbeLeaf* const Leaf = Cast<UUMGProbeLeaf>(Widget->WidgetTree->RootWidget);
	// The parent's opacity is set before building and the leaf's after it, so both a stored and a
	// live change are covered; together they give 0.5 x 0.5 = 0.25.
	Leaf->SetRenderOpacity(0.5f);

	FSlateWindowElementList Elements;
	PaintRoot(Slate, Elements);
	EXPECT_FLOAT_EQ(Leaf->LastPaintOpacity(), 0.25f);
	ASSERT_EQ(Elements.Num(), 1);
	EXPECT_FLOAT_EQ(Elements[0].GetTint().A, 0.25f);
}

TEST(UMGUserWidget, DroppingTheSlateWidgetDestructsAndTheNextTakeRebuilds)
{
	FHostTestWorld World(WithLocalPlayer());
	UUMGProbeUserWidget* const Widget = CreateWidget<UUMGProbeUserWidget>(World.GetPlayerController());
	Widget->bBuildLeaf = true;
	TSharedPtr<SWidget> Slate = Widget->TakeWidget();
	UUMGProbeLeaf* const Leaf = Cast<UUMGProbeLeaf>(Widget->WidgetTree->RootWidget);

	// This was the last reference, so the Slate tree goes at once: the destruct call runs and the
	// leaf's cached widget is gone as well.
	Slate.Reset();
	EXPECT_EQ(Widget->DestructCount, 1);
	EXPECT_FALSE(Widget->GetCachedWidget().IsValid());
	EXPECT_FALSE(Leaf->GetCachedWidget().IsValid());

	Slate = Widget->TakeWidget();
	EXPECT_EQ(Widget->ConstructCount, 2);
	EXPECT_EQ(Leaf->RebuildCount, 2);
	// The tree built on the first rebuild is kept: the root is the same leaf.
	EXPECT_EQ(Widget->WidgetTree->RootWidget, Leaf);
}

TEST(UMGUserWidget, ItsSlateWidgetKeepsItAliveAgainstGarbageCollection)
{
	FHostTestWorld World(WithLocalPlayer());
	TSharedPtr<SWidget> Slate;
	TWeakObjectPtr<UUMGProbeUserWidget> Held;
	TWeakObjectPtr<UUMGProbeUserWidget> Dropped;
	{
		// A plain local pointer means nothing to the collector. After this block, the first widget
		// is kept by Slate alone.
		UUMGProbeUserWidget* const Widget = CreateWidget<UUMGProbeUserWidget>(World.GetPlayerController());
		Slate = Widget->TakeWidget();
		Held = Widget;
		// The control case: it is never taken, so no Slate widget holds it and the first
		// collection removes it.
		Dropped = CreateWidget<UUMGProbeUserWidget>(World.GetPlayerController());
	}
	CollectGarbage();
	EXPECT_TRUE(Held.IsValid());
	EXPECT_FALSE(Dropped.IsValid());
	// Once the Slate widget is let go, nothing protects the first widget either, and the next
	// collection takes it.
	Slate.Reset();
	CollectGarbage();
	EXPECT_FALSE(Held.IsValid());
}
