/*
 * Checks when a needs component makes, shows, replaces and drops its HUD widget. The fixture tests
 * build a standalone world with a local player, register a component on that player's pawn through
 * Start, step frames where a tick has to do the work, and then read GetHUDWidget and the viewport
 * state. World and Needs are shared by the fixture's helpers and are empty until Start has run.
 * The last test does without the fixture: it runs a server and two clients, where each machine has
 * its own instance of the component.
 */
#include <gtest/gtest.h>

#include "NeedsComponentTestFixture.h"

#include "Blueprint/WidgetTree.h"
#include "Components/VerticalBox.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HostTesting/HostNetSession.h"
#include "HostTesting/HostTestWorld.h"
#include "HudHostingProbes.h"
#include "HudProbeWidgets.h"
#include "Components/TextBlock.h"
#include "Rendering/DrawElements.h"
#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsSettings.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Widgets/PellmoorNeedsWidget.h"

namespace
{
	constexpr float Frame = 1.0f / 60.0f;

	// The fixture takes both the pawn and the controller from the world's local player, so the
	// world has to be made with one.
	FHostTestWorldOptions WithLocalPlayer()
	{
		FHostTestWorldOptions Options;
		Options.bWithLocalPlayer = true;
		return Options;
	}

	// Configure runs between NewObject and RegisterComponent. Registering in a running world leads
	// straight to BeginPlay, where the HUD is made, so a setting that should shape the first HUD
	// has to be written in Configure and not after this call.
	UPellmoorNeedsComponent* AddNeeds(AActor* Owner, TFunctionRef<void(UPellmoorNeedsComponent&)> Configure = [](UPellmoorNeedsComponent&) {})
	{
		UPellmoorNeedsComponent* const Needs = NewObject<UPellmoorNeedsComponent>(Owner);
		Configure(*Needs);
		Needs->RegisterComponent();
		return Needs;
	}

	// Starts from the component's current features and changes the HUD flag alone, so that handing
	// the result to SetFeatures does not switch the other features as a side effect.
	FPellmoorNeedsFeatures WithHUD(const UPellmoorNeedsComponent& Needs, bool bHUD)
	{
		FPellmoorNeedsFeatures Features = Needs.GetFeatures();
		Features.bHUD = bHUD;
		return Features;
	}

	/** A local player's pawn with a needs component, in a standalone world. */
	class FHudHostingTest : public ::testing::Test
	{
	protected:
		// May be called repeatedly in one test, as the class table below does. The new world is
		// built first and the assignment then destroys the previous one, which leaves earlier
		// component and widget pointers unusable.
		void Start(TFunctionRef<void(UPellmoorNeedsComponent&)> Configure = [](UPellmoorNeedsComponent&) {})
		{
			World = std::make_unique<FHostTestWorld>(WithLocalPlayer());
			Needs = AddNeeds(World->GetPlayerPawn(), Configure);
		}

		void Step(int32 Frames = 1) { World->Step(Frame, Frames); }

		APlayerController* Player() const { return World->GetPlayerController(); }

		void TearDown() override { World.reset(); }

		// Declared before World, so it is constructed first and destroyed last.
		FSettingsRestorer Settings;
		std::unique_ptr<FHostTestWorld> World;
		// Not owned. The pawn inside World is its outer, so the pointer must not be used once
		// World is replaced or reset.
		UPellmoorNeedsComponent* Needs = nullptr;
	};
}

TEST_F(FHudHostingTest, TheLocalPlayersPawnGetsTheDefaultHudBoundToItsComponentUntilEndPlay)
{
	Start();
	// Made at the end of BeginPlay, before any tick.
	UPellmoorNeedsWidget* const Hud = Cast<UPellmoorNeedsWidget>(Needs->GetHUDWidget());
	ASSERT_NE(Hud, nullptr);
	EXPECT_EQ(Needs->GetLocalPlayerController(), Player());
	EXPECT_EQ(Hud->GetNeedsComponent(), Needs);
	EXPECT_EQ(Hud->GetOwningPlayer(), Player());
	EXPECT_TRUE(Hud->IsInViewport());
	EXPECT_EQ(Hud->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
	// Ticks must leave a HUD that is in place alone: after three frames it is still the same
	// object, not a lookalike.
	Step(3);
	EXPECT_EQ(Needs->GetHUDWidget(), Hud);

	// No step follows Destroy, because the component has to take its HUD down while it ends play;
	// it will get no later tick for it.
	Needs->GetOwner()->Destroy();
	EXPECT_FALSE(Hud->IsInViewport());
	EXPECT_EQ(Needs->GetHUDWidget(), nullptr);
}

TEST_F(FHudHostingTest, OwnersWithoutALocalPlayerGetNone)
{
	Start();
	APawn* const Unpossessed = World->Spawn<APawn>();
	AHudProbeAIController* const Brain = World->Spawn<AHudProbeAIController>();
	APawn* const AiPawn = World->Spawn<APawn>();
	Brain->Possess(AiPawn);
	// Four kinds of owner: a pawn nobody possesses, a pawn run by an AI controller, that AI
	// controller itself and a plain actor. The world does have a local player, so a component that
	// simply took the first local controller it found would fail here.
	UPellmoorNeedsComponent* const Cases[] = {AddNeeds(Unpossessed), AddNeeds(AiPawn), AddNeeds(Brain), AddNeeds(World->Spawn<AActor>())};
	// Gives a HUD wrongly made on a tick, rather than in BeginPlay, the chance to show up.
	Step(2);
	for (UPellmoorNeedsComponent* const Case : Cases)
	{
		EXPECT_EQ(Case->GetLocalPlayerController(), nullptr) << *Case->GetOwner()->GetName();
		EXPECT_EQ(Case->GetHUDWidget(), nullptr) << *Case->GetOwner()->GetName();
	}
}

TEST_F(FHudHostingTest, AComponentOnTheLocalControllerItselfMakesItsHud)
{
	Start();
	// The owner is the controller and not a pawn, so the component has to accept its owner itself
	// as the local controller. The pawn's component from Start keeps running beside it.
	UPellmoorNeedsComponent* const OnController = AddNeeds(Player());
	EXPECT_EQ(OnController->GetLocalPlayerController(), Player());
	ASSERT_NE(OnController->GetHUDWidget(), nullptr);
	EXPECT_TRUE(OnController->GetHUDWidget()->IsInViewport());
}

TEST_F(FHudHostingTest, HiddenBeforeTheFirstTickItIsMadeCollapsedAndStillPutOnScreen)
{
	// Hiding affects visibility and not existence. The widget is made and added to the viewport as
	// usual, so SetHUDVisible(true) can show the same object later without a step in between.
	Start([](UPellmoorNeedsComponent& Component) { Component.SetHUDVisible(false); });
	UUserWidget* const Hud = Needs->GetHUDWidget();
	ASSERT_NE(Hud, nullptr);
	EXPECT_EQ(Hud->GetVisibility(), ESlateVisibility::Collapsed);
	EXPECT_TRUE(Hud->IsInViewport());
	Needs->SetHUDVisible(true);
	EXPECT_EQ(Hud->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
}

TEST_F(FHudHostingTest, TheHudFeatureAndSwitchRemoveAndRemakeIt)
{
	Start();
	TWeakObjectPtr<UUserWidget> First = Needs->GetHUDWidget();
	Needs->SetFeatures(WithHUD(*Needs, false));
	Step();
	EXPECT_EQ(Needs->GetHUDWidget(), nullptr);
	EXPECT_FALSE(First->IsInViewport());
	// Further ticks must not bring the HUD back while the feature is off.
	Step(3);
	EXPECT_EQ(Needs->GetHUDWidget(), nullptr);

	Needs->SetFeatures(WithHUD(*Needs, true));
	Step();
	ASSERT_NE(Needs->GetHUDWidget(), nullptr);
	// The widget is remade, not reused. The assertion above rules out null, so this comparison
	// holds its meaning even if the first widget has been collected.
	EXPECT_NE(Needs->GetHUDWidget(), First.Get());

	// bCreateHUD off: no new widget while the old one is taken away.
	Needs->bCreateHUD = false;
	Needs->SetHUDWidgetClass(nullptr);
	Step(2);
	EXPECT_EQ(Needs->GetHUDWidget(), nullptr);
}

TEST_F(FHudHostingTest, RemovedByOtherCodeItReturnsAtItsZOrderButStaysInAnotherPanel)
{
	// 7 lies between the Z-orders 6 and 8 of the two labels below, so the paint order can prove
	// that the value was used again.
	Start([](UPellmoorNeedsComponent& Component) { Component.HUDZOrder = 7; });
	UUserWidget* const Hud = Needs->GetHUDWidget();
	// Puts a text on the player's screen that can be found again in the list of drawn elements. It
	// relies on the root of UHudProbeWidget being a text block.
	const auto AddLabel = [this](const TCHAR* Text, int32 ZOrder) {
		UHudProbeWidget* const Label = CreateWidget<UHudProbeWidget>(Player());
		Label->AddToPlayerScreen(ZOrder);
		Cast<UTextBlock>(Label->WidgetTree->RootWidget)->SetText(FText::FromString(Text));
	};
	AddLabel(TEXT("below"), 6);
	// Removed between the two labels, so that the HUD is added again after "above". If insertion
	// order decided instead of Z-order, it would be painted on top.
	Hud->RemoveFromParent();
	AddLabel(TEXT("above"), 8);
	Step();
	EXPECT_EQ(Needs->GetHUDWidget(), Hud);
	ASSERT_TRUE(Hud->IsInViewport());

	// Painted between the Z-orders 6 and 8 although it came back last.
	int32 Below = INDEX_NONE;
	int32 Panel = INDEX_NONE;
	int32 Above = INDEX_NONE;
	// Elements are listed in paint order, so a lower index lies further back.
	const FSlateWindowElementList& Elements = World->GetWorld()->GetGameViewport()->HostGetElementList();
	for (int32 Index = 0; Index < Elements.Num(); ++Index)
	{
		const FSlateDrawElement& Element = Elements[Index];
		Below = Element.GetText() == TEXT("below") ? Index : Below;
		Above = Element.GetText() == TEXT("above") ? Index : Above;
		// Keeps the first element drawn with a box brush, which stands for the HUD, since the
		// labels draw text.
		Panel = Panel == INDEX_NONE && Element.GetBrush().DrawAs == ESlateBrushDrawType::Box ? Index : Panel;
	}
	ASSERT_NE(Panel, INDEX_NONE);
	EXPECT_LT(Below, Panel);
	EXPECT_LT(Panel, Above);

	// Holder is never put on screen. The HUD therefore has a parent but is not in the viewport,
	// and the component must not mistake that for having been removed and pull it out of its new
	// panel.
	UHudProbePlainHud* const Holder = CreateWidget<UHudProbePlainHud>(Player());
	UVerticalBox* const Column = Holder->WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Column"));
	Hud->RemoveFromParent();
	Column->AddChild(Hud);
	Step(2);
	EXPECT_FALSE(Hud->IsInViewport());
	EXPECT_EQ(Hud->GetParent(), Column);
	EXPECT_EQ(Needs->GetHUDWidget(), Hud);
}

TEST_F(FHudHostingTest, TheHudClassIsChosenAmongTheUsableOnes)
{
	struct FCase
	{
		const char* Label;
		UClass* ComponentClass;
		const TCHAR* SettingsPath;
		UClass* Expected;
	};
	// The component's class is tried first, then the settings' class, then UPellmoorNeedsWidget. A
	// candidate that is unknown, not a widget, abstract or deprecated is passed over and the next
	// one gets its turn: in the "abstract" row the component's class is unusable, so the settings'
	// UHudProbeBaseHud is expected.
	const FCase Cases[] = {
		{"none", nullptr, TEXT(""), UPellmoorNeedsWidget::StaticClass()},
		{"component's", UHudProbePlainHud::StaticClass(), TEXT("/Script/NeedsHudTestTypes.HudProbeBaseHud"), UHudProbePlainHud::StaticClass()},
		{"settings'", nullptr, TEXT("/Script/NeedsHudTestTypes.HudProbeBaseHud"), UHudProbeBaseHud::StaticClass()},
		{"settings' unknown", nullptr, TEXT("/Script/NeedsHudTestTypes.NoSuchHud"), UPellmoorNeedsWidget::StaticClass()},
		{"settings' not a widget", nullptr, TEXT("/Script/PellmoorNeeds.PellmoorNeedsComponent"), UPellmoorNeedsWidget::StaticClass()},
		{"abstract", UHudProbeAbstractHud::StaticClass(), TEXT("/Script/NeedsHudTestTypes.HudProbeBaseHud"), UHudProbeBaseHud::StaticClass()},
		{"deprecated", UDEPRECATED_HudProbeDeprecatedHud::StaticClass(), TEXT(""), UPellmoorNeedsWidget::StaticClass()},
		{"settings' abstract", nullptr, TEXT("/Script/NeedsHudTestTypes.HudProbeAbstractHud"), UPellmoorNeedsWidget::StaticClass()},
	};
	for (const FCase& Case : Cases)
	{
		// Has to precede Start, because the class is chosen when the component makes its HUD
		// during registration.
		FSettingsRestorer::Mutable().HUDWidgetClass = FSoftClassPath(Case.SettingsPath);
		Start([&Case](UPellmoorNeedsComponent& Component) { Component.HUDWidgetClass = Case.ComponentClass; });
		Step();
		ASSERT_NE(Needs->GetHUDWidget(), nullptr) << Case.Label;
		EXPECT_EQ(Needs->GetHUDWidget()->GetClass(), Case.Expected) << Case.Label;
		EXPECT_TRUE(Needs->GetHUDWidget()->IsInViewport()) << Case.Label;
	}
	FSettingsRestorer::Mutable().HUDWidgetClass = FSoftClassPath();
}

TEST_F(FHudHostingTest, SetHUDWidgetClassReplacesTheHudAtOnce)
{
	Start();
	UUserWidget* const First = Needs->GetHUDWidget();
	// There is no step in this test: each call has to swap the widgets before it returns.
	Needs->SetHUDWidgetClass(UHudProbePlainHud::StaticClass());
	UUserWidget* const Plain = Needs->GetHUDWidget();
	ASSERT_NE(Plain, nullptr);
	EXPECT_EQ(Plain->GetClass(), UHudProbePlainHud::StaticClass());
	EXPECT_FALSE(First->IsInViewport());
	EXPECT_TRUE(Plain->IsInViewport());

	// Null does not mean "no HUD". It drops the component's own choice, and the selection falls
	// through to the default class.
	Needs->SetHUDWidgetClass(nullptr);
	ASSERT_NE(Needs->GetHUDWidget(), nullptr);
	EXPECT_EQ(Needs->GetHUDWidget()->GetClass(), UPellmoorNeedsWidget::StaticClass());
	EXPECT_FALSE(Plain->IsInViewport());
}

TEST_F(FHudHostingTest, AHudDerivedOnlyFromTheBaseBindsItsComponentOnItsFirstTick)
{
	Start([](UPellmoorNeedsComponent& Component) { Component.HUDWidgetClass = UHudProbeBaseHud::StaticClass(); });
	UHudProbeBaseHud* const Hud = Cast<UHudProbeBaseHud>(Needs->GetHUDWidget());
	ASSERT_NE(Hud, nullptr);
	// UPellmoorNeedsWidget is bound before any tick, as the first test shows, but a HUD derived
	// only from the base is not. Its code has to cope with a null component until the first tick.
	EXPECT_EQ(Hud->GetNeedsComponent(), nullptr);
	Step();
	EXPECT_EQ(Hud->GetNeedsComponent(), Needs);
}

TEST_F(FHudHostingTest, AnotherLocalControllerGetsANewHudAndALostControllerTakesItAway)
{
	Start();
	UUserWidget* const First = Needs->GetHUDWidget();
	FString Error;
	// The last argument asks for a player controller right away, which the Possess call below
	// needs.
	ULocalPlayer* const Second = World->GetGameInstance()->CreateLocalPlayer(1, Error, true);
	ASSERT_NE(Second, nullptr) << *Error;
	APawn* const Pawn = Cast<APawn>(Needs->GetOwner());
	Second->PlayerController->Possess(Pawn);
	Step();
	ASSERT_NE(Needs->GetHUDWidget(), nullptr);
	// A widget belongs to one owning player, so the HUD is made anew for the second controller
	// instead of being handed over.
	EXPECT_NE(Needs->GetHUDWidget(), First);
	EXPECT_FALSE(First->IsInViewport());
	EXPECT_EQ(Needs->GetHUDWidget()->GetOwningPlayer(), Second->PlayerController);

	// The controller destroyed: nothing is left on screen.
	UUserWidget* const Shown = Needs->GetHUDWidget();
	Second->PlayerController->Destroy();
	Step();
	EXPECT_EQ(Needs->GetHUDWidget(), nullptr);
	EXPECT_FALSE(Shown->IsInViewport());
}

TEST(HudHostingNet, OnlyTheOwningPlayersMachineShowsItsHud)
{
	FSettingsRestorer Settings;
	struct FCase
	{
		ENetMode ServerMode;
		// A listen server has a player of its own, while a dedicated server has none and so no HUD
		// to check.
		bool bHostHud;
	};
	for (const FCase& Case : {FCase{NM_DedicatedServer, false}, FCase{NM_ListenServer, true}})
	{
		FHostNetSessionOptions Options;
		Options.ServerNetMode = Case.ServerMode;
		Options.NumClients = 2;
		FHostNetSession Session(Options);
		Session.Step(Frame);
		// Added on the server only, to the first client's pawn. The two steps that follow let it
		// reach both clients, where FindOnClient looks up the counterparts.
		UPellmoorNeedsComponent* const ForClient = AddNeeds(Session.GetServerPawn(0));
		Session.Step(Frame, 2);
		UPellmoorNeedsComponent* const OnOwner = Session.FindOnClient(0, ForClient);
		UPellmoorNeedsComponent* const OnOther = Session.FindOnClient(1, ForClient);
		ASSERT_NE(OnOwner, nullptr);
		ASSERT_NE(OnOther, nullptr);
		// Holds for the listen server too: its machine has a local player, but this pawn belongs
		// to a client.
		EXPECT_EQ(ForClient->GetHUDWidget(), nullptr) << (int32)Case.ServerMode;
		ASSERT_NE(OnOwner->GetHUDWidget(), nullptr) << (int32)Case.ServerMode;
		EXPECT_TRUE(OnOwner->GetHUDWidget()->IsInViewport());
		EXPECT_EQ(OnOther->GetHUDWidget(), nullptr) << (int32)Case.ServerMode;

		if (Case.bHostHud)
		{
			// On the listen server the first controller is expected to be the host's own, so a
			// component on its pawn must show a HUD there.
			APlayerController* const Host = Session.GetServerWorld()->GetFirstPlayerController();
			ASSERT_NE(Host, nullptr);
			ASSERT_NE(Host->GetPawn(), nullptr);
			UPellmoorNeedsComponent* const ForHost = AddNeeds(Host->GetPawn());
			Session.Step(Frame);
			ASSERT_NE(ForHost->GetHUDWidget(), nullptr);
			EXPECT_TRUE(ForHost->GetHUDWidget()->IsInViewport());
		}
	}
}
