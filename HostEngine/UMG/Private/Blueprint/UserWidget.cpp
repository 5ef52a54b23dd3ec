/*
 * Gives a user widget its lifetime: creation with an owning player, one-time setup, placement on
 * the screen and removal. The factory methods choose an outer and an owner and meet in
 * CreateInstanceInternal, which sets the owner before Initialize. Adding to the screen takes the
 * Slate widget, built from the tree's root, and hands it to the game viewport. The weak
 * FullScreenWidget then records the placement that IsInViewport and RemoveFromParent go by.
 */
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Widgets/Layout/SSpacer.h"

UUserWidget::UUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// Returns true on the first call alone. The flag is set before NativeOnInitialized, so a call made
// from inside that hook returns false instead of running it again.
bool UUserWidget::Initialize()
{
	if (bInitialized)
	{
		return false;
	}
	bInitialized = true;
	if (!WidgetTree)
	{
		WidgetTree = NewObject<UWidgetTree>(this, UWidgetTree::StaticClass(), TEXT("WidgetTree"), RF_Transient);
	}
	NativeOnInitialized();
	return true;
}

void UUserWidget::NativeOnInitialized()
{
}

void UUserWidget::NativeConstruct()
{
}

void UUserWidget::NativeDestruct()
{
}

void UUserWidget::NativeTick(const FGeometry&, float)
{
}

APlayerController* UUserWidget::GetOwningPlayer() const
{
	return OwningPlayerController.Get();
}

// A controller that is not local is ignored and the former owner stays; null passes the check and
// clears the owner.
void UUserWidget::SetOwningPlayer(APlayerController* LocalPlayerController)
{
	if (LocalPlayerController && !LocalPlayerController->IsLocalController())
	{
		return;
	}
	OwningPlayerController = LocalPlayerController;
}

ULocalPlayer* UUserWidget::GetOwningLocalPlayer() const
{
	const APlayerController* const Player = OwningPlayerController.Get();
	return Player ? Player->GetLocalPlayer() : nullptr;
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
	AddToScreen(nullptr, ZOrder);
}

bool UUserWidget::AddToPlayerScreen(int32 ZOrder)
{
	ULocalPlayer* const Player = GetOwningLocalPlayer();
	return Player && AddToScreen(Player, ZOrder);
}

// A null Player means the whole viewport. Fails when the widget is already on screen, has a
// parent, or finds no viewport.
bool UUserWidget::AddToScreen(ULocalPlayer* Player, int32 ZOrder)
{
	if (IsInViewport() || GetParent())
	{
		return false;
	}
	UWorld* const World = GetWorld();
	UGameViewportClient* const Viewport = World ? World->GetGameViewport() : nullptr;
	if (!Viewport)
	{
		return false;
	}
	const TSharedRef<SWidget> Widget = TakeWidget();
	FullScreenWidget = Widget;
	ScreenPlayer = Player;
	// Kept apart from ScreenPlayer, which may turn null once the player leaves; the flag still
	// tells RemoveFromParent which viewport call to use.
	bOnPlayerScreen = Player != nullptr;
	if (Player)
	{
		Viewport->AddViewportWidgetForPlayer(Player, Widget, ZOrder);
	}
	else
	{
		Viewport->AddViewportWidgetContent(Widget, ZOrder);
	}
	return true;
}

void UUserWidget::RemoveFromParent()
{
	const TSharedPtr<SWidget> Widget = FullScreenWidget.Pin();
	if (!Widget)
	{
		Super::RemoveFromParent();
		return;
	}
	// Cleared before the viewport is looked up, so the widget stops counting as on screen even
	// when there is no viewport. The pinned copy keeps it alive for the removal.
	FullScreenWidget.Reset();
	UWorld* const World = GetWorld();
	UGameViewportClient* const Viewport = World ? World->GetGameViewport() : nullptr;
	if (!Viewport)
	{
		return;
	}
	if (bOnPlayerScreen)
	{
		// A player that has left is null here, which is how its layer is found too.
		Viewport->RemoveViewportWidgetForPlayer(ScreenPlayer.Get(), Widget.ToSharedRef());
	}
	else
	{
		Viewport->RemoveViewportWidgetContent(Widget.ToSharedRef());
	}
}

bool UUserWidget::IsInViewport() const
{
	return FullScreenWidget.IsValid();
}

UWidget* UUserWidget::GetRootWidget() const
{
	return WidgetTree ? WidgetTree->RootWidget : nullptr;
}

void UUserWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	if (UWidget* const Root = GetRootWidget())
	{
		Root->ReleaseSlateResources(bReleaseChildren);
	}
}

// The owner's world comes before the one the base class finds, and the class default object has
// none.
UWorld* UUserWidget::GetWorld() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	if (const APlayerController* const Player = OwningPlayerController.Get())
	{
		return Player->GetWorld();
	}
	return Super::GetWorld();
}

TSharedRef<SWidget> UUserWidget::RebuildWidget()
{
	Initialize();
	UWidget* const Root = GetRootWidget();
	// A shared reference cannot be null, so a tree without a root gives an empty spacer.
	return Root ? Root->TakeWidget() : TSharedRef<SWidget>(SNew(SSpacer));
}

void UUserWidget::OnWidgetRebuilt()
{
	Super::OnWidgetRebuilt();
	NativeConstruct();
}

UUserWidget* UUserWidget::CreateWidgetInstance(APlayerController& OwnerPC, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	if (!OwnerPC.IsLocalController())
	{
		return nullptr;
	}
	UWorld* const World = OwnerPC.GetWorld();
	UObject* const Outer = World && World->GetGameInstance() ? static_cast<UObject*>(World->GetGameInstance()) : static_cast<UObject*>(GetTransientPackage());
	return CreateInstanceInternal(Outer, UserWidgetClass, WidgetName, &OwnerPC);
}

// A widget inside a tree creates the new one in that tree, with the owner of the tree's user
// widget; otherwise the widget itself is the outer.
UUserWidget* UUserWidget::CreateWidgetInstance(UWidget& OwningWidget, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	if (UWidgetTree* const Tree = Cast<UWidgetTree>(OwningWidget.GetOuter()))
	{
		return CreateWidgetInstance(*Tree, UserWidgetClass, WidgetName);
	}
	return CreateInstanceInternal(&OwningWidget, UserWidgetClass, WidgetName, OwningWidget.GetOwningPlayer());
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWidgetTree& OwningWidgetTree, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	const UUserWidget* const OwningUserWidget = Cast<UUserWidget>(OwningWidgetTree.GetOuter());
	return CreateInstanceInternal(&OwningWidgetTree, UserWidgetClass, WidgetName, OwningUserWidget ? OwningUserWidget->GetOwningPlayer() : nullptr);
}

UUserWidget* UUserWidget::CreateInstanceInternal(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName, APlayerController* OwningPlayer)
{
	UClass* const Class = UserWidgetClass.Get();
	if (!Class || !Class->IsChildOf(UUserWidget::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	UUserWidget* const NewWidget = NewObject<UUserWidget>(Outer, Class, WidgetName, RF_Transactional);
	// The owner comes first so that NativeOnInitialized can already read it.
	NewWidget->SetOwningPlayer(OwningPlayer);
	NewWidget->Initialize();
	return NewWidget;
}
