/*
 * Puts probe widgets on the screen of a host test world and checks when they tick, where and in
 * what order they paint, and how long they live. A test adds widgets, calls World.Step to run
 * whole frames, then reads the element list the viewport filled during the last one. MakeProbe
 * gives a widget a leaf that paints a single box, so counting elements counts the widgets drawn.
 * Changes therefore go before a Step and paint checks after it.
 */
#include <gtest/gtest.h>

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/VerticalBox.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "HostTesting/HostNetSession.h"
#include "HostTesting/HostTestWorld.h"
#include "Kismet/GameplayStatics.h"
#include "Rendering/DrawElements.h"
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

	// The leaf flag has to be set before the widget first goes on a screen, because the probe
	// reads it while its Slate widget is being built. CreateWidget's result is used unchecked, so
	// Player must be a valid controller.
	UUMGProbeUserWidget* MakeProbe(APlayerController* Player)
	{
		UUMGProbeUserWidget* const Widget = CreateWidget<UUMGProbeUserWidget>(Player);
		Widget->bBuildLeaf = true;
		return Widget;
	}

	// Hands out a reference, not a copy, so read it after the Step whose frame is to be checked.
	const FSlateWindowElementList& Painted(const FHostTestWorld& World)
	{
		return World.GetWorld()->GetGameViewport()->HostGetElementList();
	}
}

TEST(UMGGameViewport, OnlyMachinesWithALocalPlayerHaveAViewport)
{
	FHostTestWorld Standalone(WithLocalPlayer());
	EXPECT_NE(Standalone.GetWorld()->GetGameViewport(), nullptr);

	// The server side of this session has no local player, so its world answers null where the
	// client's world has a viewport.
	FHostNetSessionOptions Options;
	Options.NumClients = 1;
	FHostNetSession Dedicated(Options);
	EXPECT_EQ(Dedicated.GetServerWorld()->GetGameViewport(), nullptr);
	EXPECT_NE(Dedicated.GetClientWorld(0)->GetGameViewport(), nullptr);
}

TEST(UMGGameViewport, PlayerScreenWidgetsTickAndPaintEachFrameUntilRemoved)
{
	FHostTestWorld World(WithLocalPlayer());
	UUMGProbeUserWidget* const Widget = MakeProbe(World.GetPlayerController());
	EXPECT_FALSE(Widget->IsInViewport());
	ASSERT_TRUE(Widget->AddToPlayerScreen(5));
	EXPECT_TRUE(Widget->IsInViewport());
	// Going on screen builds the Slate widget, and that is what triggers the construct call;
	// creating the widget does not.
	EXPECT_EQ(Widget->ConstructCount, 1);
	// Already on a screen: refused.
	EXPECT_FALSE(Widget->AddToPlayerScreen(5));

	// Three frames give three ticks but still one element, which shows that the list holds the
	// latest frame and does not pile up.
	World.Step(0.02f, 3);
	EXPECT_EQ(Widget->TickCount, 3);
	EXPECT_EQ(Painted(World).Num(), 1);
	// The leaf asks for 20 x 10 but is stretched over the whole screen.
	EXPECT_EQ(Painted(World)[0].GetSize(), FVector2D(1920.0f, 1080.0f));

	// Removal destructs at once, without waiting for a frame. The Step after it proves that
	// ticking has stopped, with the count still at 3.
	Widget->RemoveFromParent();
	EXPECT_FALSE(Widget->IsInViewport());
	EXPECT_EQ(Widget->DestructCount, 1);
	World.Step(0.02f);
	EXPECT_EQ(Widget->TickCount, 3);
	EXPECT_EQ(Painted(World).Num(), 0);

	// Back on screen: a new Slate widget, constructed again, the tree kept.
	UWidget* const Root = Widget->WidgetTree->RootWidget;
	ASSERT_TRUE(Widget->AddToPlayerScreen(5));
	EXPECT_EQ(Widget->ConstructCount, 2);
	EXPECT_EQ(Widget->WidgetTree->RootWidget, Root);
}

TEST(UMGGameViewport, HigherZOrdersPaintAboveWhateverTheOrderOfAdding)
{
	FHostTestWorld World(WithLocalPlayer());
	UUMGProbeUserWidget* const Hud = MakeProbe(World.GetPlayerController());
	UUMGProbeUserWidget* const Card = MakeProbe(World.GetPlayerController());
	UUMGProbeUserWidget* const Late = MakeProbe(World.GetPlayerController());
	Hud->AddToPlayerScreen(5);
	Card->AddToPlayerScreen(1);
	// AddToViewport is mixed with AddToPlayerScreen to show that both feed one Z ordering.
	Late->AddToViewport(1);
	// The probes paint identical white boxes, so opacity tells them apart: Card keeps 1.0, Late
	// gets 0.25 and Hud 0.5.
	Hud->SetRenderOpacity(0.5f);
	Late->SetRenderOpacity(0.25f);

	World.Step(0.02f);
	const FSlateWindowElementList& Elements = Painted(World);
	ASSERT_EQ(Elements.Num(), 3);
	// Card (Z 1), then the later Z 1 widget, then the HUD (Z 5), each on a higher layer.
	EXPECT_FLOAT_EQ(Elements[0].GetTint().A, 1.0f);
	EXPECT_FLOAT_EQ(Elements[1].GetTint().A, 0.25f);
	EXPECT_FLOAT_EQ(Elements[2].GetTint().A, 0.5f);
	EXPECT_LT(Elements[0].GetLayer(), Elements[1].GetLayer());
	EXPECT_LT(Elements[1].GetLayer(), Elements[2].GetLayer());
}

TEST(UMGGameViewport, OnScreenWidgetsSurviveGarbageCollectionAndGoOnceRemoved)
{
	FHostTestWorld World(WithLocalPlayer());
	// A weak pointer does not keep its object alive, so surviving the first collection has to be
	// the screen's doing.
	TWeakObjectPtr<UUMGProbeUserWidget> Widget = MakeProbe(World.GetPlayerController());
	Widget->AddToPlayerScreen(0);
	CollectGarbage();
	ASSERT_TRUE(Widget.IsValid());
	EXPECT_TRUE(Widget->IsInViewport());

	Widget->RemoveFromParent();
	CollectGarbage();
	EXPECT_FALSE(Widget.IsValid());
}

TEST(UMGGameViewport, WidgetsTickWithTheRealFrameTime)
{
	FHostTestWorld World(WithLocalPlayer());
	UUMGProbeUserWidget* const Widget = MakeProbe(World.GetPlayerController());
	Widget->AddToPlayerScreen(0);
	// At this dilation a 0.04 s frame is 0.01 s of game time; the widget must still be handed
	// 0.04.
	World.GetWorld()->GetWorldSettings()->TimeDilation = 0.25f;
	World.Step(0.04f);
	EXPECT_FLOAT_EQ(Widget->LastTickDelta, 0.04f);

	// A paused game does not stop widgets: this frame adds a second tick with the full 0.05 s.
	UGameplayStatics::SetGamePaused(World.GetWorld(), true);
	World.Step(0.05f);
	EXPECT_FLOAT_EQ(Widget->LastTickDelta, 0.05f);
	EXPECT_EQ(Widget->TickCount, 2);
}

TEST(UMGGameViewport, EachLocalPlayerHasItsOwnPartOfTheScreen)
{
	FHostTestWorld World(WithLocalPlayer());
	FString Error;
	// The last argument asks for a player controller to be spawned too; the lower widget needs it
	// as its owner.
	ULocalPlayer* const Second = World.GetGameInstance()->CreateLocalPlayer(1, Error, true);
	ASSERT_NE(Second, nullptr) << *Error;
	UUMGProbeUserWidget* const Top = MakeProbe(World.GetPlayerController());
	UUMGProbeUserWidget* const Bottom = MakeProbe(Second->PlayerController);
	Top->AddToPlayerScreen(0);
	Bottom->AddToPlayerScreen(0);

	World.Step(0.02f);
	const FSlateWindowElementList& Elements = Painted(World);
	ASSERT_EQ(Elements.Num(), 2);
	// Two players share the 1920 x 1080 screen one above the other, so each part is 1080 / 2 = 540
	// high and the second begins at y = 540.
	EXPECT_EQ(Elements[0].GetPosition(), FVector2D(0.0f, 0.0f));
	EXPECT_EQ(Elements[0].GetSize(), FVector2D(1920.0f, 540.0f));
	EXPECT_EQ(Elements[1].GetPosition(), FVector2D(0.0f, 540.0f));
}

TEST(UMGGameViewport, TheScreenRefusesWidgetsWithoutAPlayerOrInAPanelAndEmptiesAtShutdown)
{
	FHostTestWorld World(WithLocalPlayer());
	// NewObject bypasses CreateWidget, so no owning player is set and there is no player screen to
	// join.
	UUMGProbeUserWidget* const Orphan = NewObject<UUMGProbeUserWidget>();
	EXPECT_FALSE(Orphan->AddToPlayerScreen(0));
	EXPECT_FALSE(Orphan->IsInViewport());

	UUMGProbeUserWidget* const Parent = MakeProbe(World.GetPlayerController());
	UUMGProbeUserWidget* const Child = MakeProbe(World.GetPlayerController());
	UVerticalBox* const Column = Parent->WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Column"));
	// Column is not made the root of Parent's tree; merely having a panel as parent is enough for
	// Child to be refused.
	Column->AddChild(Child);
	EXPECT_FALSE(Child->AddToPlayerScreen(0));
	// Taking a widget in a panel off "the screen" takes it out of its panel.
	Child->RemoveFromParent();
	EXPECT_EQ(Child->GetParent(), nullptr);

	// The viewport's scale follows its shorter side.
	UGameViewportClient* const Viewport = World.GetWorld()->GetGameViewport();
	// 720 / 1080 is about 0.667, and the new scale can be read without stepping a frame.
	Viewport->HostSetViewportSize(1280, 720);
	EXPECT_FLOAT_EQ(Viewport->GetDPIScale(), 720.0f / 1080.0f);

	Parent->AddToPlayerScreen(0);
	// Parent is left on screen on purpose: shutdown has to take it off without a RemoveFromParent
	// call.
	World.GetGameInstance()->Shutdown();
	EXPECT_FALSE(Parent->IsInViewport());
}
